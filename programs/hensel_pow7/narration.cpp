// What --explain says of hensel_pow7: how to read its lines, why a root
// modulo p has exactly one partner and why Hensel's step lifts it, once,
// then each power with its own numbers.
#include <cstdint>
#include <string>

#include "console/transcript.h"
#include "explain/explain.h"
#include "hensel_pow7.h"

namespace {

// Tests 2 r s = 1 modulo p in 64 bits, reducing 2r before the second product. With p = 7, r = 3
// and s = 6: 6 * 6 = 36 leaves 1. The right side is 1 % p, so that a modulus of 1 would compare 0
// with 0.
bool is_inverse(int s, int r, int p)
{
    return static_cast<std::int64_t>(2) * r % p * s % p == 1 % p;
}

// "2 · r · s ≡ 1 (mod p)" for an inverse s of 2r, else why there is none.
std::string inverse_claim(int r, int s, int p)
{
    // is_inverse takes the inverse first and the root second, the reverse of this function's
    // order. When r is p or 0, 2r vanishes modulo p, no s can pass, and the other sentence is
    // used.
    if (is_inverse(s, r, p))
        return explain::congruence("2 · " + std::to_string(r) + " · " + std::to_string(s), "1", p);
    return "2 · " + std::to_string(r) + " has no inverse modulo " + std::to_string(p) + ", " + std::to_string(s) +
           " stands in";
}

// "r − (r^2 − n) · s ≡ lifted (mod P)", the step of one root.
std::string step_claim(int r, int s, int number, int lifted, int P)
{
    // r is the root before the step and lifted the one after it. For the root 3 of 2 modulo 7,
    // with s = 6 and P = 49: 3 - (9 - 2) * 6 = -39, which is 10 modulo 49.
    return explain::congruence(std::to_string(r) + " − (" + explain::power(r, 2) + " − " + std::to_string(number) +
                                   ") · " + std::to_string(s),
                               std::to_string(lifted), P);
}

// "r^2 ≡ n (mod P)", or the remainder it leaves instead.
std::string root_claim(int r, int number, int P)
{
    // When the check fails, the real remainder is shown, so the congruence printed stays true
    // either way.
    const std::int64_t square = static_cast<std::int64_t>(r) * r % P;
    return explain::congruence(explain::power(r, 2), std::to_string(square == number ? number : square), P);
}

// Follows one lifting through its three callbacks, which must come in the order roots, inverses,
// stage: inverses reads the roots stored first, and each stage needs the roots of the stage before
// as well as c and d.
struct narration {
    int number, p, last;
    int a = 0, b = 0; // the roots at the power before
    int c = 0, d = 0; // the inverses of 2a and 2b modulo p

    void roots(int a_, int b_)
    {
        a = a_;
        b = b_;
        console::explain("How to read the lines (x is a square root of %d modulo m when x^2 ≡ %d (mod m), and c an "
                         "inverse of y modulo %d when y·c ≡ 1 (mod %d)): \"*a b\" gives the two square roots a and b = "
                         "%d − a of %d modulo "
                         "%d; \"**c d\" the inverses c of 2a and d of 2b modulo %d; each line \"p^i = P   a b\" the "
                         "two roots lifted to the modulus P = %d^i. FAUX (false) after them would mark two roots "
                         "that do not add up to P, FFAUX a first root whose square is not %d modulo P, FFFAUX a "
                         "second one.",
                         number, number, p, p, p, number, p, p, p, number);
        // a = p is how lift_hensel_pow7 marks a failed search, since a real root lies below p. The
        // pair is already stored, so the later steps still run and word their claims for the
        // failure.
        if (a == p) {
            console::explain("No candidate from 1 to %d has a square that leaves %d modulo %d: the search stands in "
                             "%d, and %d − %d = 0, so there is no root to lift.",
                             p - 1, number, p, p, p, p);
            return;
        }
        console::explain("The program takes only a number that is a nonzero square modulo the prime, so the search "
                         "finds a root: trying 1, 2, 3, … in turn, the first square that leaves %d modulo %d is that "
                         "of %d: %d^2 ≡ %d (mod %d). The other root is its negative, %d − %d = %d: %d^2 ≡ %d (mod %d).",
                         number, p, a, a, number, p, p, a, b, b, number, p);
        console::explain("Why exactly two roots modulo %d and modulo each power %d^i: if x^2 ≡ y^2 (mod %d^i), "
                         "then %d^i divides (x − y)(x + y). %d cannot divide both factors: it would then divide their "
                         "sum 2x, hence x, while x^2 ≡ %d (mod %d). So y ≡ x or y ≡ −x (mod %d^i), and x ≢ −x, as %d "
                         "divides neither 2 nor x.",
                         p, p, p, p, p, number, p, p, p);
    }

    void inverses(int c_, int d_)
    {
        c = c_;
        d = d_;
        console::explain("Hensel's step divides by the derivative 2x of x^2 − %d: it multiplies by an inverse of 2x "
                         "modulo %d, found by the extended Euclidean algorithm: %s, %s.",
                         number, p, inverse_claim(a, c, p).c_str(), inverse_claim(b, d, p).c_str());
        if (is_inverse(c, a, p) && is_inverse(d, b, p))
            console::explain("Every lift of a root stays congruent to it modulo %d, so these inverses serve at every "
                             "power.",
                             p);
    }

    void stage(int i, int P, int a_, int b_)
    {
        // P / p is exactly the modulus of the stage before, and a and b still hold that stage's
        // roots. Testing the inverses against lifted roots works because these stay congruent
        // modulo p: with root 10 and c = 6, 2 * 10 * 6 = 120 leaves 1 modulo 7.
        const bool liftable = is_hensel_root(a, number, P / p) && is_hensel_root(b, number, P / p) &&
                              is_inverse(c, a, p) && is_inverse(d, b, p);
        // The general argument is given once, at the first lift, and only if its premises hold;
        // later stages show just their numbers.
        if (i == 2 && liftable)
            console::explain("Why Hensel's step x − (x^2 − %d)·c lifts a root x from %d^(i−1) to %d^i: the error e "
                             "= x^2 − %d is a multiple of %d^(i−1), and (x − e·c)^2 = x^2 − 2x·c·e + c^2·e^2 ≡ x^2 − "
                             "e = %d (mod %d^i), as 2x·c ≡ 1 (mod %d) and e^2 is a multiple of %d^(2i−2), hence of "
                             "%d^i. The lifting stops at %d^%d, the last power asked for.",
                             number, p, p, number, p, number, p, p, p, p, p, last);
        const std::string steps = step_claim(a, c, number, a_, P) + ", " + step_claim(b, d, number, b_, P);
        if (liftable)
            console::explain("%d^%d = %d: %s.", p, i, P, steps.c_str());
        else
            console::explain("%d^%d = %d: Hensel's step needs a root modulo %d^%d and an inverse of 2x modulo %d, "
                             "not both at hand here: %s.",
                             p, i, P, p, i - 1, p, steps.c_str());
        // The same three conditions that decide FAUX, FFAUX and FFFAUX on the line already
        // printed, so the verdict here agrees with those marks.
        const bool checked = P - a_ == b_ && is_hensel_root(a_, number, P) && is_hensel_root(b_, number, P);
        console::explain("%s: %d − %d = %d, %s, %s.",
                         checked ? explain::text("The roots add up to %d and square to %d", P, number).c_str()
                                 : "The roots fail, by FAUX, FFAUX or FFFAUX",
                         P, a_, P - a_, root_claim(a_, number, P).c_str(), root_claim(b_, number, P).c_str());
        // Replaced last, because the claims above need the old roots beside the new ones. For 2
        // modulo 7 the pair 3, 4 becomes 10, 39 at 49, and the next stage starts from there.
        a = a_;
        b = b_;
    }
};

} // namespace

void run_hensel_pow7(const hensel_pow7_instance& instance)
{
    if (!console::explaining()) {
        // An empty report holds empty callables, which the lifting tests for and skips, so only
        // its own lines are printed.
        lift_hensel_pow7(instance, {});
        return;
    }
    narration story{.number = instance.n, .p = instance.p, .last = instance.k};
    // The lambdas hold story by reference: the three steps must share one state, and a copy in
    // each would leave stage without the roots and inverses. story outlives the call, so the
    // references stay valid.
    lift_hensel_pow7(instance, {.roots = [&story](int a, int b) { story.roots(a, b); },
                                .inverses = [&story](int c, int d) { story.inverses(c, d); },
                                .stage = [&story](int i, int P, int a, int b) { story.stage(i, P, a, b); }});
}
