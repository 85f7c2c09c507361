#include "sqrt_halving_small.h"

#include <cstdio>

#include "arith/arith.h"

namespace {

// a^e1 . h^e2 mod p.
int power_product(int a, int e1, int h, int e2, int p)
{
    return arith::reduce_by_subtraction(arith::mod_pow(a, e1, p) * arith::mod_pow(h, e2, p), p);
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

    // a^exp1 . h^exp2 = 1: a is a residue, and h^(p-1) = 1 by Fermat.
    const int half = (p - 1) / 2;
    int exp1 = half;
    int exp2 = p - 1;
    std::printf("\n\n exp1= %4.d   exp2 = %5.d", exp1, exp2);
    std::printf("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
    do {
        exp1 /= 2;
        exp2 /= 2;
        // The halved product squares to 1, so it is 1 or p - 1; h^half = -1
        // turns p - 1 back into 1, and exp2 never passes p - 1.
        if (power_product(a, exp1, h, exp2, p) != 1)
            exp2 += half;
        std::printf("\n\n exp1= %5.d   exp2 = %5.d", exp1, exp2);
        std::printf("   %d^%d . %d^%d = %d", a, exp1, h, exp2, power_product(a, exp1, h, exp2, p));
        // exp1 = 0 comes only from p = 3 (exp1 = 1 halved); halving 0 again would never end.
    } while (exp1 % 2 == 0 && exp1 != 0);

    // exp1 odd: a^(exp1+1) . h^exp2 = a with exp2 even, a square of a power product.
    const int r = power_product(a, (exp1 + 1) / 2, h, exp2 / 2, p);
    std::printf(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (arith::reduce_by_subtraction(r * r, p) != a)
        std::printf("FAUX");
}

console::objection<sqrt_halving_small_instance> sqrt_halving_small_check(const sqrt_halving_small_instance& instance)
{
    const int a = instance.a;
    const int p = instance.p;
    if (!arith::is_odd_prime(p))
        return {&sqrt_halving_small_instance::p, "doit etre un nombre premier impair"};
    if (p % 4 != 1)
        return {&sqrt_halving_small_instance::p, "doit etre egal a 1 modulo 4"};
    if (a >= p)
        return {&sqrt_halving_small_instance::a, "doit etre inferieur a p"};
    return {};
}
