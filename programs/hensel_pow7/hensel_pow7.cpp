#include "hensel_pow7.h"

#include <cstdint>

#include "arith/arith.h"
#include "console/transcript.h"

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

} // namespace

bool is_hensel_root(int r, int number, int P)
{
    return static_cast<std::int64_t>(r) * r % P == number;
}

void lift_hensel_pow7(const hensel_pow7_instance& instance, const hensel_pow7_report& report)
{
    const int number = instance.n;
    const int p = instance.p;
    const int last = instance.k;
    // The check has made number a nonzero square modulo p: the search finds
    // its smaller root a, and b = p - a is the other. A number without a root
    // (which the check refuses) leaves a = p and b = 0, and every stage
    // shows its failed checks.
    int a = arith::smallest_square_root(number, p);
    if (a < 0)
        a = p;
    int b = p - a;
    console::print("\n *%d %d", a, b);
    if (report.roots)
        report.roots(a, b);

    // The derivative 2r is inverted modulo p once: every lift of r stays
    // congruent to r modulo p.
    const int c = arith::mod_inverse(2 * a, p);
    const int d = arith::mod_inverse(2 * b, p);
    console::print("\n **%d %d", c, d);
    if (report.inverses)
        report.inverses(c, d);

    int P = p;
    for (int i = 2; i <= last; ++i) {
        P *= p;
        console::print("\n p^%d = %d  ", i, P);
        a = lift(a, c, number, P);
        b = lift(b, d, number, P);
        console::print("  %d %d", a, b);
        if (P - a != b)
            console::print("   FAUX");
        if (!is_hensel_root(a, number, P))
            console::print("   FFAUX");
        if (!is_hensel_root(b, number, P))
            console::print("   FFFAUX");
        if (report.stage)
            report.stage(i, P, a, b);
    }
}
