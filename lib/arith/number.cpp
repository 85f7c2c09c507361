// Primality, factorisation, Euler's totient and modular inverses: the
// divisibility facts the programs' checks and surveys use.

#include "arith/arith.h"

namespace arith {

int smallest_prime_factor(int n)
{
    // d <= n / d is d^2 <= n without forming d^2.
    if (n % 2 == 0)
        return 2;
    for (int d = 3; d <= n / d; d += 2)
        if (n % d == 0)
            return d;
    return n;
}

bool is_prime(int n)
{
    return n >= 2 && smallest_prime_factor(n) == n;
}

factorization factorize(int n)
{
    factorization f{};
    while (n > 1) {
        const int p = smallest_prime_factor(n);
        int e = 0;
        do {
            n /= p;
            ++e;
        } while (n % p == 0);
        f.primes[f.count] = p;
        f.exponents[f.count] = e;
        ++f.count;
    }
    return f;
}

int totient(int n)
{
    const factorization f = factorize(n);
    int phi = 1;
    for (int s = 0; s < f.count; ++s)
        phi *= int_pow(f.primes[s], f.exponents[s] - 1) * (f.primes[s] - 1);
    return phi;
}

int mod_inverse(int a, int m)
{
    int s = 1;
    int t = 0;
    int u = a;
    int v = m;
    while (v != 0) {
        const int q = u / v;
        const int r = u - q * v;
        const int next = s - q * t;
        s = t;
        t = next;
        u = v;
        v = r;
    }
    // a s = u mod m throughout, and a negative a can end on u = -1: the
    // inverse is then -s.
    if (u < 0)
        s = -s;
    while (s >= m)
        s -= m;
    while (s < 0)
        s += m;
    return s;
}

} // namespace arith
