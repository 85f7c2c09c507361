#include "hensel_pow7.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "arith.h"

namespace {

// r - (r^2 - number) c, raised into [0, P) by repeated addition of P. The
// step passes r only when r^2 < number, and number < p whenever c != 0 (the
// search found a root): it stays below P. With r < P / p and c < p it stays
// above -P^2 / p, exact in 64 bits and fewer than P / p additions away.
int lift(int r, int c, int number, int P)
{
    std::int64_t step = r - (static_cast<std::int64_t>(r) * r - number) * c;
    while (step < 0)
        step += P;
    return static_cast<int>(step);
}

bool is_root(int r, int number, int P)
{
    return static_cast<std::int64_t>(r) * r % P == number;
}

} // namespace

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

void run_hensel_pow7(int number, int p, int last)
{
    int a = 1;
    while (a < p && static_cast<std::int64_t>(a) * a % p != number)
        ++a;
    int b = p - a;
    std::printf("\n *%d %d", a, b);

    // The derivative 2r is inverted modulo p once: every lift of r stays
    // congruent to r modulo p.
    const int c = mod_inverse(2 * a, p);
    const int d = mod_inverse(2 * b, p);
    std::printf("\n **%d %d", c, d);

    int P = p;
    for (int i = 2; i <= last; ++i) {
        P *= p;
        std::printf("\n p^%d = %d  ", i, P);
        a = lift(a, c, number, P);
        b = lift(b, d, number, P);
        std::printf("  %d %d", a, b);
        if (P - a != b)
            std::printf("   FAUX");
        if (!is_root(a, number, P))
            std::printf("   FFAUX");
        if (!is_root(b, number, P))
            std::printf("   FFFAUX");
    }
}

const parameter hensel_pow7_parameters[3] = {
    {"n", 2, 1, PLAIN_FACTOR_MAX - 1, "le nombre dont on cherche les racines carrees"},
    {"p", 7, 3, PLAIN_FACTOR_MAX, "le nombre premier impair dont on prend les puissances"},
    {"k", 8, 2, LAST_EXPONENT_MAX, "l'exposant de la derniere puissance p^k"},
};

refusal hensel_pow7_check(std::span<const int> instance)
{
    const int n = instance[0];
    const int p = instance[1];
    const int k = instance[2];
    if (is_odd_prime(p) == 0)
        return {1, "doit etre un nombre premier impair"};
    if (n >= p)
        return {0, "doit etre inferieur a p"};
    // p^k in 64 bits, stopped once it passes the int range: p <= 46340 keeps it exact.
    std::int64_t power = 1;
    for (int i = 0; i < k && power <= std::numeric_limits<int>::max(); ++i)
        power *= p;
    if (power > std::numeric_limits<int>::max())
        return {2, "p^k doit etre au plus " + std::to_string(std::numeric_limits<int>::max())};
    return accepted;
}
