#include "sqrt_pow2.h"

#include <cstdio>
#include <limits>

namespace {

// The root r fails its check unless r^2 = c mod M.
void check(int r, int c, int M)
{
    if (r * r % M != c)
        std::printf("FAUX");
}

} // namespace

void run_sqrt_pow2(const sqrt_pow2_instance& instance)
{
    const int number = instance.a;
    const int last = instance.k;
    std::printf("\n EQUATION  X^2 = %d  modulo 2^%d\n", number, last);
    // x odd, 0 < x < m, x^2 = number mod m.
    int x = 1;
    int m = 8;
    for (int k = 4; k <= last; ++k) {
        const int M = 2 * m;
        const int c = (number % M + M) % M;
        // c - x^2 is a multiple of m; its parity decides whether x^2 = c mod 2m.
        // q is negative once x^2 exceeds c, and judged by its parity all the same.
        const int q = (c - x * x) / m;
        if (q % 2 != 0) {
            // (x + m/2)^2 = x^2 + m mod 2m for odd x and m >= 8.
            x += m / 2;
            std::printf("\n\n modulo 2^%d :  solutions : %d %d", k, x, x + m);
        } else {
            std::printf("\n\n modulo 2^%d : solutions : %d  %d", k, x, x + m);
        }
        std::printf(" %d %d", m - x, 2 * m - x);
        check(2 * m - x, c, M);
        check(x, c, M);
        check(x + m, c, M);
        check(m - x, c, M);
        m = M;
    }
}

console::objection<sqrt_pow2_instance> sqrt_pow2_check(const sqrt_pow2_instance& instance)
{
    // The remainder of a negative a is negative or zero: -7 % 8 = -7.
    const int remainder = instance.a % 8;
    if (remainder != 1 && remainder != -7)
        return {&sqrt_pow2_instance::a, "doit etre egal a 1 modulo 8"};
    return {};
}
