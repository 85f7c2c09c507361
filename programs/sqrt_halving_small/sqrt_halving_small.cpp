/*
 * Prints the search for a square root modulo p as a transcript, reporting each stage through one
 * reused step record. Euler's criterion ends the run early for a non-residue; otherwise h and a go
 * to the halving routine, whose callback prints each halving. The root is then checked by
 * squaring.
 */
#include "sqrt_halving_small.h"

#include "arith/arith.h"
#include "console/transcript.h"

void sqrt_halving_small(const sqrt_halving_small_instance& instance, const halving_small_report& report)
{
    halving_small_step step{};
    step.p = instance.p;
    step.a = instance.a;
    const int p = step.p;
    const int a = step.a;
    const auto tell = [&](halving_small_stage stage) {
        step.stage = stage;
        if (report)
            report(step);
    };
    console::print("\n  p = %d ", p);
    tell(halving_small_stage::header);
    console::print("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        tell(halving_small_stage::not_square);
        return;
    }
    const int h = arith::least_nonresidue(p);
    step.h = h;
    console::print(" h = %d ", h);
    tell(halving_small_stage::nonresidue);

    // a^((p-1)/2) . h^(p-1) = 1: a is a residue, and h^(p-1) = 1 by Fermat.
    console::print("\n\n exp1= %4.d   exp2 = %5.d", (p - 1) / 2, p - 1);
    // The 1 is printed without computing the product. For a = 22, p = 89 the least non-residue is
    // h = 3, giving 22^44 . 3^88 = 1.
    console::print("   %d^%d . %d^%d = 1", a, (p - 1) / 2, h, p - 1);
    tell(halving_small_stage::opening);
    step.r = arith::halving_root(a, h, p, [&](const arith::halving_step& s) {
        console::print("\n\n exp1= %5.d   exp2 = %5.d", s.exp1, s.exp2);
        console::print("   %d^%d . %d^%d = %d", s.a, s.exp1, s.h, s.exp2, s.product);
        step.halving = &s;
        tell(halving_small_stage::halving);
    });
    step.halving = nullptr;
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, step.r);
    // The square is formed as a plain int before it is reduced, which is why p is bounded by
    // 46341.
    step.square = arith::reduce_by_subtraction(step.r * step.r, p);
    tell(halving_small_stage::root);
    if (step.square != a) {
        console::print("FAUX");
        tell(halving_small_stage::false_root);
    }
}
