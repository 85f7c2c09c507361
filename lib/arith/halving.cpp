// The exponent-halving square root, the same loop for the plain and the
// guarded products.
#include "arith/arith.h"

namespace arith {

namespace {

int plain_power_product(int a, int e1, int h, int e2, int p)
{
    return reduce_by_subtraction(mod_pow(a, e1, p) * mod_pow(h, e2, p), p);
}

// The product of two residues of p > 46341 can pass 2^31 - 1.
int guarded_power_product(int a, int e1, int h, int e2, int p)
{
    return mod_mul_guarded(mod_pow_guarded(a, e1, p), mod_pow_guarded(h, e2, p), p);
}

template <class PowerProduct>
int halve(int a, int h, int p, const halving_report& report, PowerProduct power_product)
{
    const int half = (p - 1) / 2;
    int exp1 = half;
    int exp2 = p - 1;
    int product = power_product(a, exp1, h, exp2, p);
    do {
        halving_step step{a, h, p, exp1, exp2, product, 0, exp1 / 2, exp2 / 2, 0};
        exp1 /= 2;
        exp2 /= 2;
        // 1 or p - 1; h^half = -1 turns p - 1 back into 1, and exp2 never
        // passes p - 1.
        step.halved = power_product(a, exp1, h, exp2, p);
        if (step.halved != 1)
            exp2 += half;
        product = power_product(a, exp1, h, exp2, p);
        step.exp2 = exp2;
        step.product = product;
        report(step);
    } while (exp1 % 2 == 0 && exp1 != 0);
    return power_product(a, (exp1 + 1) / 2, h, exp2 / 2, p);
}

} // namespace

int halving_root(int a, int h, int p, const halving_report& report)
{
    return halve(a, h, p, report, plain_power_product);
}

int halving_root_guarded(int a, int h, int p, const halving_report& report)
{
    return halve(a, h, p, report, guarded_power_product);
}

} // namespace arith
