/*
 * Rejects a non-residue by Euler's criterion, then finds the least non-residue h and lets the
 * guarded halving routine turn a and h into a root. One step record is shared by all reports: each
 * stage prints its line, updates the record and passes it to the optional listener. The root is
 * squared again at the end, and FAUX follows when the square is not a.
 */
#include "sqrt_halving_large.h"

#include "arith/arith.h"
#include "console/transcript.h"

void sqrt_halving_large(const sqrt_halving_large_instance& instance, const halving_large_report& report)
{
    halving_large_step step{};
    step.p = instance.p;
    step.a = instance.a;
    const int p = step.p;
    const int a = step.a;
    const auto tell = [&](halving_large_stage stage) {
        step.stage = stage;
        if (report)
            report(step);
    };
    if (arith::euler_criterion_guarded(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        tell(halving_large_stage::not_square);
        return;
    }
    const int h = arith::least_nonresidue(p, arith::euler_criterion_guarded);
    step.h = h;
    console::print(" h = %d ", h);
    tell(halving_large_stage::nonresidue);

    const int exp1 = (p - 1) / 2;
    const int exp2 = p - 1;
    // Both powers are residues below p, and a plain int product of two such values can overflow:
    // 57648 · 57648 = 3323291904, above 2147483647.
    const int opening = arith::mod_mul_guarded(arith::mod_pow_guarded(a, exp1, p),
                                               arith::mod_pow_guarded(h, exp2, p), p);
    if (opening == 1) {
        console::print("\n\n exp1= %4.d   exp2 = %4.d", exp1, exp2);
        console::print("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
        tell(halving_large_stage::opening);
    }
    step.r = arith::halving_root_guarded(a, h, p, [&](const arith::halving_step& s) {
        console::print("\n\n exp1= %4.d   exp2 = %4.d", s.exp1, s.exp2);
        console::print("   %d^%d . %d^%d = %d", s.a, s.exp1, s.h, s.exp2, s.product);
        step.halving = &s;
        tell(halving_large_stage::halving);
    });
    // The pointer led to the halving routine's own step, lent for the length of the callback, so
    // it is cleared before the later reports.
    step.halving = nullptr;
    console::print(" \n\nRacine carree = %d\n", step.r);
    step.square = arith::mod_mul_guarded(step.r, step.r, p);
    tell(halving_large_stage::root);
    if (step.square != a) {
        console::print("FAUX");
        tell(halving_large_stage::false_root);
    }
}
