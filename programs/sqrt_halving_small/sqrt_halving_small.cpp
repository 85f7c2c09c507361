#include "sqrt_halving_small.h"


#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(int a, int exp1, int h, int exp2, int product)
{
    console::print("\n\n exp1= %5.d   exp2 = %5.d", exp1, exp2);
    console::print("   %d^%d . %d^%d = %d", a, exp1, h, exp2, product);
}

} // namespace

void run_sqrt_halving_small(const sqrt_halving_small_instance& instance)
{
    const int p = instance.p;
    const int a = instance.a;
    console::print("\n  p = %d ", p);
    console::print("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);

    // a^((p-1)/2) . h^(p-1) = 1: a is a residue, and h^(p-1) = 1 by Fermat.
    console::print("\n\n exp1= %4.d   exp2 = %5.d", (p - 1) / 2, p - 1);
    console::print("   %d^%d . %d^%d = 1", a, (p - 1) / 2, h, p - 1);
    const int r = arith::halving_root(a, h, p, print_halving);
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (arith::reduce_by_subtraction(r * r, p) != a)
        console::print("FAUX");
}
