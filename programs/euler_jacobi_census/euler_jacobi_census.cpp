#include "euler_jacobi_census.h"

#include <cmath>

#include "arith/arith.h"
#include "console/transcript.h"

int current_n;

int agreement_count(int n)
{
    // A base sharing a factor with n has symbol 0: it agrees when n | i^((n-1)/2).
    int count = 0;
    for (int i = 2; i <= n - 1; ++i) {
        int symbol = arith::jacobi(i, n);
        if (symbol == -1)
            symbol = n - 1;
        if (symbol == arith::mod_pow(i, (n - 1) / 2, n))
            ++count;
    }
    return count;
}

double print_agreement(int count, int half)
{
    console::print("\n **** %d cas d'egalite ", count);
    console::print(" phi/2 = %d", half);
    if (half < count)
        console::print("***************************");
    else if (half == count)
        console::print("*** EGALITE ***");
    const double ratio = static_cast<double>(count) / half;
    console::print("    rapport=%3.3f", ratio);
    return ratio;
}

void run_euler_jacobi_census(int first, int last)
{
    int composites = 0;
    float sum = 0;
    for (current_n = first; current_n <= last; current_n += 2) {
        if (arith::is_prime(current_n))
            continue;
        console::print("\n  N= %d\n", current_n);
        ++composites;
        const int count = agreement_count(current_n);
        const int half = arith::totient(current_n) / 2;
        // The sum is kept in single precision, one rounding per ratio.
        sum += static_cast<float>(print_agreement(count, half));
    }
    console::print("\n\n Nombre de composites) %d", composites);
    // \xC3\xA9 is the UTF-8 "e acute".
    console::print("\n Nombre cas d'\xC3\xA9"
                "galite = %3.3f   phi/2",
                static_cast<double>(sum / static_cast<float>(composites)));
}
