#include "hensel_pow7.h"

#include <cstdint>
#include <limits>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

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

// The first roots: a found by the search (p and 0 when it found none).
void explain_roots(int number, int p, int a, int b)
{
    if (a == p) {
        console::explain("No candidate from 1 to %d has a square that leaves %d modulo %d: the search stands in %d,\n"
                         "and %d − %d = 0, so there is no root to lift.",
                         p - 1, number, p, p, p, p);
        return;
    }
    console::explain("Trying 1, 2, 3, … in turn, the first square that leaves %d modulo %d is that of %d: "
                     "%d^2 ≡ %d (mod %d).\nThe other root is its negative, %d − %d: %d^2 ≡ %d (mod %d).",
                     number, p, a, a, number, p, p, a, b, number, p);
}

bool is_inverse(int s, int r, int p)
{
    return static_cast<std::int64_t>(2) * r % p * s % p == 1 % p;
}

// "2 · r · s ≡ 1 (mod p)" for an inverse s of 2r, else why there is none.
std::string inverse_claim(int r, int s, int p)
{
    if (is_inverse(s, r, p))
        return explain::congruence("2 · " + std::to_string(r) + " · " + std::to_string(s), "1", p);
    return "2 · " + std::to_string(r) + " has no inverse modulo " + std::to_string(p) + ", " + std::to_string(s) +
           " stands in";
}

void explain_inverses(int a, int b, int c, int d, int p)
{
    console::explain("Hensel's step divides by the derivative 2x: it multiplies by an inverse modulo %d, found by "
                     "the extended Euclidean algorithm:\n%s, %s.",
                     p, inverse_claim(a, c, p).c_str(), inverse_claim(b, d, p).c_str());
    if (is_inverse(c, a, p) && is_inverse(d, b, p))
        console::explain("Every lift of a root stays congruent to it modulo %d, so these inverses serve every power.",
                         p);
}

// "r − (r^2 − n) · s ≡ lifted (mod P)", the step of stage i.
std::string step_claim(int r, int s, int number, int lifted, int P)
{
    return explain::congruence(std::to_string(r) + " − (" + explain::power(r, 2) + " − " + std::to_string(number) +
                                   ") · " + std::to_string(s),
                               std::to_string(lifted), P);
}

// "r^2 ≡ n (mod P)", or the remainder it leaves instead.
std::string root_claim(int r, int number, int P)
{
    const std::int64_t square = static_cast<std::int64_t>(r) * r % P;
    return explain::congruence(explain::power(r, 2), std::to_string(square == number ? number : square), P);
}

// Stage i: the lifts of the roots a and b from P / p to P, and the checks.
void explain_stage(int i, int P, int p, int number, int old_a, int a, int c, int old_b, int b, int d)
{
    const std::string steps = step_claim(old_a, c, number, a, P) + ", " + step_claim(old_b, d, number, b, P);
    const bool liftable = is_root(old_a, number, P / p) && is_root(old_b, number, P / p) && is_inverse(c, old_a, p) &&
                          is_inverse(d, old_b, p);
    if (liftable)
        console::explain("Hensel's step to %d^%d = %d, x − (x^2 − %d)·c: the error x^2 − %d is a multiple of %d^%d, "
                         "and 2x·c is 1 modulo %d,\nso the step cancels it modulo %d^%d: %s.",
                         p, i, P, number, number, p, i - 1, p, p, i, steps.c_str());
    else
        console::explain("Hensel's step to %d^%d = %d, x − (x^2 − %d)·c, needs a root modulo %d^%d and an inverse c "
                         "of 2x modulo %d,\nnot both at hand here: %s.",
                         p, i, P, number, p, i - 1, p, steps.c_str());
    const bool checked = P - a == b && is_root(a, number, P) && is_root(b, number, P);
    console::explain("%s: %d − %d = %d, %s, %s.", checked ? "Checks" : "Failed checks", P, a, P - a,
                     root_claim(a, number, P).c_str(), root_claim(b, number, P).c_str());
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
    console::print("\n *%d %d", a, b);
    if (console::explaining())
        explain_roots(number, p, a, b);

    // The derivative 2r is inverted modulo p once: every lift of r stays
    // congruent to r modulo p.
    const int c = arith::mod_inverse(2 * a, p);
    const int d = arith::mod_inverse(2 * b, p);
    console::print("\n **%d %d", c, d);
    if (console::explaining())
        explain_inverses(a, b, c, d, p);

    int P = p;
    for (int i = 2; i <= last; ++i) {
        P *= p;
        console::print("\n p^%d = %d  ", i, P);
        const int old_a = a;
        const int old_b = b;
        a = lift(a, c, number, P);
        b = lift(b, d, number, P);
        console::print("  %d %d", a, b);
        if (P - a != b)
            console::print("   FAUX");
        if (!is_root(a, number, P))
            console::print("   FFAUX");
        if (!is_root(b, number, P))
            console::print("   FFFAUX");
        if (console::explaining())
            explain_stage(i, P, p, number, old_a, a, c, old_b, b, d);
    }
}
