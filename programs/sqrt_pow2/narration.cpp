// What --explain says of sqrt_pow2: how to read its lines, why an odd square
// has four roots modulo 2^k and how a root lifts, once, then each power with
// its own numbers.
#include <string>

#include "console/transcript.h"
#include "explain/explain.h"
#include "sqrt_pow2.h"

namespace {

// "r^2 ≡ s (mod 2^k)", s the number itself when r is a root modulo M = 2^k, r*r mod M otherwise.
std::string square_claim(int r, int c, int k, int M, const std::string& a)
{
    // c must already lie in [0, M) for the comparison to hold. With a = 57, r = 13 and M = 16, 169
    // % 16 = 9 = c, so the claim reads 13^2 ≡ 57 (mod 2^4). r·r is formed in int before the
    // reduction, so it must fit.
    const int square = r * r % M;
    return std::to_string(r) + "^2 ≡ " + (square == c ? a : std::to_string(square)) + " (mod 2^" + std::to_string(k) +
           ")";
}

// Holds what one explained run must remember between callbacks: equation is to be called once,
// then lift for each power in increasing order, since each lift is told relative to the root
// before it.
struct narration {
    int number, last;
    std::string a;
    // Must match the x = 1 from which lift_sqrt_pow2 starts, or the first lift would be explained
    // from the wrong root.
    int previous = 1; // the root kept at the power before, 1 modulo 8 at first

    narration(int number_, int last_) : number(number_), last(last_), a(explain::number(number_)) {}

    // How to read the lines, the start from 1 modulo 8 and the reasons, on the header.
    void equation() const
    {
        console::explain("How to read the lines: \"EQUATION X^2 = %s modulo 2^%d\" is the equation x^2 ≡ %s (mod "
                         "2^k) to solve for k = 4 to %d: its solutions x are the square roots of %s modulo 2^k. Each line \"modulo 2^k : solutions : ...\" gives its four "
                         "roots (solutions) modulo 2^k: x, x + 2^(k−1), 2^(k−1) − x and 2^k − x, with x the root kept "
                         "at that power, odd and below 2^(k−1). Two blanks after the first colon mark an x that was "
                         "lifted, two blanks after x one kept as it was. FAUX (false) after the roots would mark one "
                         "whose square is not %s modulo 2^k: each root is checked by squaring.",
                         a.c_str(), last, a.c_str(), last, a.c_str(), a.c_str());
        // Adding 8 before the second % brings a negative remainder into [0, 8): −7 gives −7, then
        // 1.
        const int eighth = (number % 8 + 8) % 8;
        // The lifts still run after this return; their own first branch reports that the previous
        // number is no root.
        if (eighth != 1) {
            console::explain("An odd square is 1 modulo 8, but %s ≡ %d (mod 8): no odd number squares to %s, and "
                             "every check below fails.",
                             a.c_str(), eighth, a.c_str());
            return;
        }
        const std::string negative =
            number < 0 ? " Only the remainders of " + a + " modulo the powers of 2 count, so it may be negative." : "";
        console::explain("Every odd square is 1 modulo 8, as (2j + 1)^2 = 4j(j + 1) + 1 with j(j + 1) even, and %s "
                         "≡ 1 (mod 8): 1 is a root modulo 8, 1^2 ≡ %s (mod 8), the root the lifting starts from. The "
                         "program takes no other a: an odd a ≢ 1 (mod 8) has no root modulo 8, and an even one has "
                         "roots of another form.%s",
                         a.c_str(), a.c_str(), negative.c_str());
        // The lifting loop starts at k = 4, so with a smaller last exponent there is no line for
        // these reasons to explain.
        if (last < 4)
            return;
        console::explain("Why four roots from 2^3 on: for odd x and y with x^2 ≡ y^2 (mod 2^k), 2^k divides (x − y)(x "
                         "+ y); both factors are even, and their sum 2x is not divisible by 4, so one of them has a "
                         "single factor 2 and the other is divisible by 2^(k−1): y ≡ ±x (mod 2^(k−1)). These are ±x "
                         "and ±x + 2^(k−1), four numbers modulo 2^k, distinct for k ≥ 3, and all four square alike, "
                         "as (x + 2^(k−1))^2 = x^2 + 2^k·x + 2^(2k−2). %s is odd, so no even number is a root.",
                         a.c_str());
        console::explain("Why a root lifts: a root x modulo 2^(k−1) has x^2 ≡ %s or %s + 2^(k−1) (mod 2^k). In the "
                         "first case x is kept; in the second x + 2^(k−2) is taken, as (x + 2^(k−2))^2 = x^2 + "
                         "2^(k−1)·x + 2^(2k−4) ≡ x^2 + 2^(k−1) (mod 2^k) for odd x and k ≥ 4. The lifting stops at "
                         "2^%d, the last power asked for.",
                         a.c_str(), a.c_str(), last);
    }

    void lift(const sqrt_pow2_lift& step)
    {
        const int k = step.k;
        // m is half the modulus M, the same pair as in the solver's loop; the four roots are x, x
        // + m, m − x and M − x.
        const int m = 1 << (k - 1);
        const int M = 2 * m;
        const int c = (number % M + M) % M;
        const int x = step.x;
        // The old root squared modulo the new M tells the cases apart: wrong already modulo m,
        // right modulo M, or off by exactly m. For 57, the root 1 at k = 4 has square 1 against c
        // = 9, off by 8, so x = 1 + 4 = 5. At k = 5, 25 = c and 5 is kept.
        const int previous_square = previous * previous % M;
        std::string lifted;
        if (previous_square % m != c % m)
            lifted = explain::text("%d is no root modulo 2^%d, and no lift can mend that: %d^2 ≡ %d (mod 2^%d).",
                                   previous, k - 1, previous, previous_square % m, k - 1);
        else if (x == previous)
            lifted = explain::text("%d is a root modulo 2^%d already: kept.", x, k);
        else
            lifted = explain::text("%d^2 ≡ %s + 2^%d (mod 2^%d), so %d + 2^%d = %d.", previous, a.c_str(), k - 1, k,
                                   previous, k - 2, x);
        // Listed in the order in which the solver prints the roots, so the claims can be read
        // against the line above: 5, 13, 3, 11 for k = 4.
        const std::string claims = square_claim(x, c, k, M, a) + ", " + square_claim(x + m, c, k, M, a) + ", " +
                                   square_claim(m - x, c, k, M, a) + ", " + square_claim(M - x, c, k, M, a);
        // The checks are repeated here because the report carries only k and x, not whether FAUX
        // was printed.
        const bool all_roots = x * x % M == c && (x + m) * (x + m) % M == c && (m - x) * (m - x) % M == c &&
                               (M - x) * (M - x) % M == c;
        console::explain("Lift to 2^%d: %s %s: %s.", k, lifted.c_str(),
                         all_roots ? "The four roots" : "The four candidates fail their checks (FAUX)", claims.c_str());
        // Comes last, since the text above compares the new root with the old one.
        previous = x;
    }
};

} // namespace

void run_sqrt_pow2(const sqrt_pow2_instance& instance)
{
    // An empty report is enough here: lift_sqrt_pow2 tests each callback before calling it, and
    // the printed lines stay the same.
    if (!console::explaining()) {
        lift_sqrt_pow2(instance, {});
        return;
    }
    // Both callbacks capture story by reference, so it has to outlive the call below; sharing one
    // object is what carries the previous root from one lift to the next.
    narration story(instance.a, instance.k);
    lift_sqrt_pow2(instance, {.equation = [&story] { story.equation(); },
                              .lift = [&story](const sqrt_pow2_lift& step) { story.lift(step); }});
}
