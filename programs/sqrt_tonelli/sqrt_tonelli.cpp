/*
 * Finds a square root modulo an odd prime, printing each stage before reporting it. One
 * tonelli_step carries the whole state and is changed in place, so a report that needs earlier
 * values must copy them. A non-square ends the run early; otherwise the passes lower j, keeping
 * v^2 ≡ a · w, until w is 1 and v is the root. A last squaring checks the answer.
 */
#include "sqrt_tonelli.h"

#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// Also stores the two powers in the step, so it must run before the step is reported.
void print_pass(tonelli_step& step)
{
    console::print("\n\n  j=%2.d  z=%5.d  w=%5.d  v=%5.d", step.j, step.z, step.w, step.v);
    const int order = arith::int_pow(2, step.j - 1);
    step.w_power = arith::mod_pow(step.w, order, step.p);
    step.z_power = arith::mod_pow(step.z, order, step.p);
    console::print("    *** %d  %d ***", step.w_power, step.z_power);
}

// Least i in [0, j) with w^(2^i) = 1, each candidate by a fresh power of w;
// j when there is none, which only a non-prime modulus can cause.
int order_exponent(int w, int j, int p)
{
    for (int i = 0; i < j; ++i)
        if (arith::mod_pow(w, arith::int_pow(2, i), p) == 1)
            return i;
    return j;
}

} // namespace

void sqrt_tonelli(const sqrt_tonelli_instance& instance, const tonelli_report& report)
{
    tonelli_step step{};
    step.a = instance.a;
    step.p = instance.p;
    const int a = step.a;
    const int p = step.p;
    const auto tell = [&](tonelli_stage stage) {
        step.stage = stage;
        if (report)
            report(step);
    };
    console::print("\n  p = %d ", p);
    tell(tonelli_stage::header);
    console::print("   a = %d\n\n", a);
    // Only for a square a does the order of w divide 2^(j−1), which the passes rely on.
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        tell(tonelli_stage::not_square);
        return;
    }
    step.h = arith::least_nonresidue(p);
    console::print(" h = %d ", step.h);
    tell(tonelli_stage::nonresidue);

    // p - 1 = 2^j q with q odd.
    step.j = 0;
    step.q = p - 1;
    // p − 1 is even, so the first halving is always due and j ends at 1 or more.
    do {
        ++step.j;
        step.q /= 2;
    } while (step.q % 2 == 0);
    console::print("   j= %d q= %d\n", step.j, step.q);
    tell(tonelli_stage::split);

    // v^2 = a w, w of order dividing 2^(j-1), z of order exactly 2^j.
    step.z = arith::mod_pow(step.h, step.q, p);
    step.v = arith::mod_pow(a, (step.q + 1) / 2, p);
    step.w = arith::mod_pow(a, step.q, p);
    print_pass(step);
    tell(tonelli_stage::start);
    while (step.w > 1) {
        step.i = order_exponent(step.w, step.j, p);
        // Going on with i = j would ask for the exponent j − i − 1 = −1.
        if (step.i == step.j)
            break;
        // The order matters: b needs the old z and j, and w the new z. For p = 13, a = 10, (j, z,
        // w, v) goes from (2, 8, 12, 9) with b = 8 to (1, 12, 1, 7), and 7^2 = 49 leaves 10.
        step.b = arith::mod_pow(step.z, arith::int_pow(2, step.j - step.i - 1), p);
        step.z = arith::reduce_by_subtraction(step.b * step.b, p);
        step.v = arith::reduce_by_subtraction(step.v * step.b, p);
        step.w = arith::reduce_by_subtraction(step.w * step.z, p);
        step.j = step.i;
        print_pass(step);
        tell(tonelli_stage::pass);
    }

    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, step.v);
    step.square = arith::reduce_by_subtraction(step.v * step.v, p);
    tell(tonelli_stage::root);
    if (step.square != a) {
        console::print("FAUX");
        tell(tonelli_stage::false_root);
    }
}
