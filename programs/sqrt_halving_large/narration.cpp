// What --explain says of each step of sqrt_halving_large. Its transcript has
// no header: the legend stands under its first line.
#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "sqrt_halving_large.h"

namespace {

// Passed to each explanation that describes how products are formed, so that they all tell of the
// same guarded arithmetic.
constexpr auto kind = explain::products::guarded;

// Called from both stages that can open the explanation, not_square and nonresidue, so the terms
// are introduced whether or not a is a square.
void legend(const halving_large_step& s)
{
    console::explain("We seek a square root of %d modulo the odd prime %d, an x with x^2 ≡ %d (mod %d), by "
                     "exponent halving, which needs %s.",
                     s.a, s.p, s.a, s.p, explain::congruence(std::to_string(s.p), std::to_string(s.p % 4), 4).c_str());
    // The cast comes before the multiplication, as the int product could overflow: for p = 57649,
    // 57648^2 = 3323291904 is above 2147483647.
    const long long largest = static_cast<long long>(s.p - 1) * (s.p - 1);
    if (s.p - 1 > arith::PLAIN_FACTOR_MAX)
        console::explain("The residues modulo %d reach %d, and %d^2 = %lld passes 2^31 − 1 = 2147483647; yet each "
                         "product is formed exactly: a factor is halved first, or the product taken in 64 bits.",
                         s.p, s.p - 1, s.p - 1, largest);
    else
        console::explain("The residues modulo %d reach %d, and %d^2 = %lld stays within 2^31 − 1 = 2147483647; each "
                         "product is formed exactly.",
                         s.p, s.p - 1, s.p - 1, largest);
    explain::halving_legend("Racine carree = r");
    explain::prime_words();
}

} // namespace

void run_sqrt_halving_large(const sqrt_halving_large_instance& instance)
{
    // Without explanations the computation gets no callback and prints its transcript alone.
    if (!console::explaining()) {
        sqrt_halving_large(instance, nullptr);
        return;
    }
    // The root stage is explained from the final state of the halving, which its own step is not
    // asked for; this variable carries it from one call to the next and so lives outside the
    // lambda.
    arith::halving_step last{};
    sqrt_halving_large(instance, [&last](const halving_large_step& s) {
        switch (s.stage) {
        case halving_large_stage::not_square:
            legend(s);
            explain::criterion(s.a, s.p, kind);
            break;
        case halving_large_stage::nonresidue:
            legend(s);
            explain::nonresidue(s.a, s.h, s.p, kind);
            break;
        case halving_large_stage::opening:
            explain::halving_opening(s.a, s.h, s.p, kind, "this program takes p ≡ 1 (mod 4) only");
            break;
        case halving_large_stage::halving:
            // s.halving is dereferenced in this stage only. The structure is copied, so each
            // halving replaces the one before and the last one remains for the root.
            last = *s.halving;
            explain::halving(last);
            break;
        case halving_large_stage::root:
            explain::halving_root(last, s.r, s.square);
            break;
        case halving_large_stage::false_root:
            // Uses the step's own numbers, not the saved halving: s.square is what squaring s.r
            // gave, to be compared with s.a.
            console::explain("FAUX: squaring %d gives %d modulo %d, not %d.", s.r, s.square, s.p, s.a);
            break;
        }
    });
}
