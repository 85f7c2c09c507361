#include "euler_jacobi_census.h"

#include <cmath>
#include <cstdio>

#include "arith.h"

int current_n;
int factor_primes[FACTOR_SLOTS];
int factor_exponents[FACTOR_SLOTS];
int factor_count;

int is_prime(int n)
{
    if (n % 2 == 0)
        return n == 2 ? 1 : 0;
    if (n % 3 == 0)
        return n == 3 ? 1 : 0;
    // The pair (6m - 1, 6m + 1) is admitted once sqrt(n) reaches the larger
    // member of the pair before it: a little early, never wrong.
    const double root = std::sqrt(n);
    int d = 5;
    for (int k = 6; d <= root; k += 6) {
        if (n % (k - 1) == 0)
            return 0;
        d = k + 1;
        if (n % d == 0)
            return 0;
    }
    return 1;
}

void factorize(int n)
{
    // Every p >= 2 is tried: a composite p never divides, its primes are gone.
    // An int has at most nine distinct prime factors, far below FACTOR_SLOTS.
    int slot = 0;
    for (int p = 2; n > 1; ++p) {
        if (n % p != 0)
            continue;
        int e = 0;
        do {
            n /= p;
            ++e;
        } while (n % p == 0);
        factor_primes[slot] = p;
        factor_exponents[slot] = e;
        ++slot;
    }
    factor_count = slot;
}

int totient(int n)
{
    factorize(n);
    int phi = 1;
    for (int s = 0; s < factor_count; ++s)
        phi *= int_pow(factor_primes[s], factor_exponents[s] - 1) * (factor_primes[s] - 1);
    return phi;
}

int agreement_count(int n)
{
    // A base sharing a factor with n has symbol 0: it agrees when n | i^((n-1)/2).
    int count = 0;
    for (int i = 2; i <= n - 1; ++i) {
        int symbol = jacobi(i, n);
        if (symbol == -1)
            symbol = n - 1;
        if (symbol == mod_pow(i, (n - 1) / 2, n))
            ++count;
    }
    return count;
}

double print_agreement(int count, int half)
{
    std::printf("\n **** %d cas d'egalite ", count);
    std::printf(" phi/2 = %d", half);
    if (half < count)
        std::printf("***************************");
    else if (half == count)
        std::printf("*** EGALITE ***");
    const double ratio = static_cast<double>(count) / half;
    std::printf("    rapport=%3.3f", ratio);
    return ratio;
}

void run_euler_jacobi_census(int first, int last)
{
    int composites = 0;
    float sum = 0;
    for (current_n = first; current_n <= last; current_n += 2) {
        if (is_prime(current_n) == 1)
            continue;
        std::printf("\n  N= %d\n", current_n);
        ++composites;
        const int count = agreement_count(current_n);
        const int half = totient(current_n) / 2;
        // The sum is kept in single precision, one rounding per ratio.
        sum += static_cast<float>(print_agreement(count, half));
    }
    std::printf("\n\n Nombre de composites) %d", composites);
    // \xC3\xA9 is the UTF-8 "e acute".
    std::printf("\n Nombre cas d'\xC3\xA9"
                "galite = %3.3f   phi/2",
                static_cast<double>(sum / static_cast<float>(composites)));
}

const parameter euler_jacobi_census_parameters[1] = {
    {"limit", 500, 10, CENSUS_LIMIT_MAX, "la borne (exclue) des N examines"},
};

refusal euler_jacobi_census_check(std::span<const int>)
{
    return accepted;
}
