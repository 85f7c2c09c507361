#include "sqrt_pow2.h"

#include "console/transcript.h"

namespace {

// The root r fails its check unless r^2 = c mod M.
void check(int r, int c, int M)
{
    if (r * r % M != c)
        console::print("FAUX");
}

} // namespace

void lift_sqrt_pow2(const sqrt_pow2_instance& instance, const sqrt_pow2_report& report)
{
    const int number = instance.a;
    const int last = instance.k;
    console::print("\n EQUATION  X^2 = %d  modulo 2^%d\n", number, last);
    if (report.equation)
        report.equation();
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
            console::print("\n\n modulo 2^%d :  solutions : %d %d", k, x, x + m);
        } else {
            console::print("\n\n modulo 2^%d : solutions : %d  %d", k, x, x + m);
        }
        console::print(" %d %d", m - x, 2 * m - x);
        check(2 * m - x, c, M);
        check(x, c, M);
        check(x + m, c, M);
        check(m - x, c, M);
        if (report.lift)
            report.lift({.k = k, .x = x});
        m = M;
    }
}
