#include "sqrt_halving_small.h"

#include <cstdio>

#include "arith/arith.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(int a, int exp1, int h, int exp2, int product)
{
    std::printf("\n\n exp1= %5.d   exp2 = %5.d", exp1, exp2);
    std::printf("   %d^%d . %d^%d = %d", a, exp1, h, exp2, product);
}

} // namespace

void run_sqrt_halving_small(const sqrt_halving_small_instance& instance)
{
    const int p = instance.p;
    const int a = instance.a;
    std::printf("\n  p = %d ", p);
    std::printf("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        std::printf(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p);
    std::printf(" h = %d ", h);

    // a^((p-1)/2) . h^(p-1) = 1: a is a residue, and h^(p-1) = 1 by Fermat.
    std::printf("\n\n exp1= %4.d   exp2 = %5.d", (p - 1) / 2, p - 1);
    std::printf("   %d^%d . %d^%d = 1", a, (p - 1) / 2, h, p - 1);
    const int r = arith::halving_root(a, h, p, print_halving);
    std::printf(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (arith::reduce_by_subtraction(r * r, p) != a)
        std::printf("FAUX");
}
