#include "sqrt_halving_large.h"

#include <cstdio>

#include "arith/arith.h"

namespace {

// a^e1 . h^e2 mod p; the product of two residues of p > 46341 can pass 2^31 - 1.
int power_product(int a, int e1, int h, int e2, int p)
{
    return arith::mod_mul_guarded(arith::mod_pow_guarded(a, e1, p), arith::mod_pow_guarded(h, e2, p), p);
}

} // namespace

void run_sqrt_halving_large(const sqrt_halving_large_instance& instance)
{
    const int p = instance.p;
    const int a = instance.a;
    if (arith::euler_criterion_guarded(a, p) == -1) {
        std::printf(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p, arith::euler_criterion_guarded);
    std::printf(" h = %d ", h);

    const int half = (p - 1) / 2;
    int exp1 = half;
    int exp2 = p - 1;
    if (power_product(a, exp1, h, exp2, p) == 1) {
        std::printf("\n\n exp1= %4.d   exp2 = %4.d", exp1, exp2);
        std::printf("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
    }
    do {
        exp1 /= 2;
        exp2 /= 2;
        // 1 or p - 1; h^half = -1 restores a^exp1 . h^exp2 = 1.
        if (power_product(a, exp1, h, exp2, p) != 1)
            exp2 += half;
        std::printf("\n\n exp1= %4.d   exp2 = %4.d", exp1, exp2);
        std::printf("   %d^%d . %d^%d = %d", a, exp1, h, exp2, power_product(a, exp1, h, exp2, p));
        // exp1 = 0 comes only from p = 3 (exp1 = 1 halved); halving 0 again would never end.
    } while (exp1 % 2 == 0 && exp1 != 0);

    const int r = power_product(a, (exp1 + 1) / 2, h, exp2 / 2, p);
    std::printf(" \n\nRacine carree = %d\n", r);
    if (arith::mod_mul_guarded(r, r, p) != a)
        std::printf("FAUX");
}

console::objection<sqrt_halving_large_instance> sqrt_halving_large_check(const sqrt_halving_large_instance& instance)
{
    const int a = instance.a;
    const int p = instance.p;
    if (!arith::is_odd_prime(p))
        return {&sqrt_halving_large_instance::p, "doit etre un nombre premier impair"};
    if (p % 4 != 1)
        return {&sqrt_halving_large_instance::p, "doit etre egal a 1 modulo 4"};
    if (a >= p)
        return {&sqrt_halving_large_instance::a, "doit etre inferieur a p"};
    return {};
}
