/* qr_trial_division's search as one plain C loop, the yardstick of
   bench/qr_callgrind.sh: for each odd n of the default instance, the sieve up
   to floor(sqrt(n)) + 1, the smallest square root of 15 modulo n by trial of
   every i, then, for an n with a root and no factor 3 or 5, the primes of the
   eight classes of 15's residues marked, counted and tried as divisors. It
   prints the program's transcript, so that the two runs are seen to do the
   same work. Written in the C subset of C++, built with the suite's flags. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>

enum { SIZE = 1000, CANDIDATE = -1, FIRST = 300725, LAST = 300999 };

static int table[SIZE];
static const int residues[8] = {1, 7, 11, 17, 43, 49, 53, 59};

int main(void)
{
    for (int n = FIRST; n <= LAST; n += 2) {
        const int limit = (int)sqrt((double)n) + 1;
        for (int j = 2; j <= limit; ++j)
            table[j] = j;
        for (int i = 2; i * i <= limit; ++i)
            if (table[i] != 0)
                for (int m = 2 * i; m <= limit; m += i)
                    table[m] = 0;
        int root = -1;
        for (int i = 1; i < n; ++i)
            if ((int64_t)i * i % n == 15) {
                root = i;
                break;
            }
        if (root < 0 || n % 5 == 0 || n % 3 == 0)
            continue;
        printf("\n  %d  :  ", n);
        for (int k = 0; k < 8; ++k)
            for (int j = residues[k]; j < limit; j += 60)
                if (table[j] != 0)
                    table[j] = CANDIDATE;
        int candidates = 0, divisor = 0;
        for (int j = 2; j < limit; ++j)
            if (table[j] == CANDIDATE)
                ++candidates;
        for (int j = 2; j < limit && divisor == 0; ++j)
            if (table[j] == CANDIDATE && n % j == 0)
                divisor = j;
        printf(" (%d) ", candidates);
        if (divisor != 0)
            printf(" *** diviseur = %d  ***", divisor);
        else
            printf("  * %d est un nombre premier", n);
    }
    return 0;
}
