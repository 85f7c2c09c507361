#include "sqrt_halving_large.h"


#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(int a, int exp1, int h, int exp2, int product)
{
    console::print("\n\n exp1= %4.d   exp2 = %4.d", exp1, exp2);
    console::print("   %d^%d . %d^%d = %d", a, exp1, h, exp2, product);
}

} // namespace

void run_sqrt_halving_large(const sqrt_halving_large_instance& instance)
{
    const int p = instance.p;
    const int a = instance.a;
    if (arith::euler_criterion_guarded(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p, arith::euler_criterion_guarded);
    console::print(" h = %d ", h);

    const int exp1 = (p - 1) / 2;
    const int exp2 = p - 1;
    const int opening = arith::mod_mul_guarded(arith::mod_pow_guarded(a, exp1, p),
                                               arith::mod_pow_guarded(h, exp2, p), p);
    if (opening == 1) {
        console::print("\n\n exp1= %4.d   exp2 = %4.d", exp1, exp2);
        console::print("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
    }
    const int r = arith::halving_root_guarded(a, h, p, print_halving);
    console::print(" \n\nRacine carree = %d\n", r);
    if (arith::mod_mul_guarded(r, r, p) != a)
        console::print("FAUX");
}
