#include "hensel_pow7.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "arith/arith.h"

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

void run_hensel_pow7(const hensel_pow7_instance& instance)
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
    std::printf("\n *%d %d", a, b);

    // The derivative 2r is inverted modulo p once: every lift of r stays
    // congruent to r modulo p.
    const int c = arith::mod_inverse(2 * a, p);
    const int d = arith::mod_inverse(2 * b, p);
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

console::objection<hensel_pow7_instance> hensel_pow7_check(const hensel_pow7_instance& instance)
{
    const int n = instance.n;
    const int p = instance.p;
    const int k = instance.k;
    if (!arith::is_odd_prime(p))
        return {&hensel_pow7_instance::p, "doit etre un nombre premier impair"};
    if (n >= p)
        return {&hensel_pow7_instance::n, "doit etre inferieur a p"};
    // Hensel's lemma lifts a root r of x^2 = n modulo p with 2r invertible:
    // n must be a square modulo p, and 1 <= n < p makes it a nonzero one.
    if (arith::euler_criterion(n, p) != 1)
        return {&hensel_pow7_instance::n, "doit etre un carre non nul modulo p"};
    // p^k in 64 bits, stopped once it passes the int range: p <= 46340 keeps it exact.
    std::int64_t power = 1;
    for (int i = 0; i < k && power <= std::numeric_limits<int>::max(); ++i)
        power *= p;
    if (power > std::numeric_limits<int>::max())
        return {&hensel_pow7_instance::k, "p^k doit etre au plus " + std::to_string(std::numeric_limits<int>::max())};
    return {};
}
