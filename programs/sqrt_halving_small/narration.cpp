// What --explain says of each step of sqrt_halving_small.
#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "sqrt_halving_small.h"

void run_sqrt_halving_small(const sqrt_halving_small_instance& instance)
{
    // The plain run passes an empty report, and the method then skips every call to it.
    if (!console::explaining()) {
        sqrt_halving_small(instance, nullptr);
        return;
    }
    constexpr auto kind = explain::products::plain;
    // Kept outside the lambda so that the last halving survives until the root stage, when the
    // step's own pointer is null.
    arith::halving_step last{};
    sqrt_halving_small(instance, [&last](const halving_small_step& s) {
        switch (s.stage) {
        case halving_small_stage::header:
            // The remainder is computed, not assumed: 89 % 4 = 1 gives 89 ≡ 1 (mod 4). The
            // temporary string behind c_str() lasts until the whole call ends.
            console::explain("We seek a square root of %d modulo the odd prime %d, an x with x^2 ≡ %d (mod %d), by "
                             "exponent halving, which needs %s.",
                             s.a, s.p, s.a, s.p, explain::congruence(std::to_string(s.p), std::to_string(s.p % 4), 4).c_str());
            explain::halving_legend("Racine carree de a modulo p = r");
            explain::prime_words();
            break;
        case halving_small_stage::not_square:
            explain::criterion(s.a, s.p, kind);
            break;
        case halving_small_stage::nonresidue:
            explain::nonresidue(s.a, s.h, s.p, kind);
            break;
        case halving_small_stage::opening:
            explain::halving_opening(s.a, s.h, s.p, kind, "this program takes p ≡ 1 (mod 4) only");
            break;
        case halving_small_stage::halving:
            // Copied before it is explained, since the pointed-to step belongs to the halving
            // routine and is valid just during this report.
            last = *s.halving;
            explain::halving(last);
            break;
        case halving_small_stage::root:
            explain::halving_root(last, s.r, s.square);
            break;
        case halving_small_stage::false_root:
            console::explain("FAUX: squaring %d gives %d modulo %d, not %d.", s.r, s.square, s.p, s.a);
            break;
        }
    });
}
