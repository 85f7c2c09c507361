#include "sqrt_tonelli.h"

#include <cstdio>

#include "arith/arith.h"

namespace {

void print_pass(int j, int z, int w, int v, int p)
{
    std::printf("\n\n  j=%2.d  z=%5.d  w=%5.d  v=%5.d", j, z, w, v);
    const int order = arith::int_pow(2, j - 1);
    std::printf("    *** %d  %d ***", arith::mod_pow(w, order, p), arith::mod_pow(z, order, p));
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

void run_sqrt_tonelli(const sqrt_tonelli_instance& instance)
{
    const int a = instance.a;
    const int p = instance.p;
    std::printf("\n  p = %d ", p);
    std::printf("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        std::printf(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p);
    std::printf(" h = %d ", h);

    // p - 1 = 2^j q with q odd.
    int j = 0;
    int q = p - 1;
    do {
        ++j;
        q /= 2;
    } while (q % 2 == 0);
    std::printf("   j= %d q= %d\n", j, q);

    // v^2 = a w, w of order dividing 2^(j-1), z of order exactly 2^j.
    int z = arith::mod_pow(h, q, p);
    int v = arith::mod_pow(a, (q + 1) / 2, p);
    int w = arith::mod_pow(a, q, p);
    print_pass(j, z, w, v, p);
    while (w > 1) {
        const int i = order_exponent(w, j, p);
        if (i == j)
            break;
        const int b = arith::mod_pow(z, arith::int_pow(2, j - i - 1), p);
        z = arith::reduce_by_subtraction(b * b, p);
        v = arith::reduce_by_subtraction(v * b, p);
        w = arith::reduce_by_subtraction(w * z, p);
        j = i;
        print_pass(j, z, w, v, p);
    }

    std::printf(" \n\n Racine carree de %d modulo %d = %d\n", a, p, v);
    if (arith::reduce_by_subtraction(v * v, p) != a)
        std::printf("FAUX");
}

console::objection<sqrt_tonelli_instance> sqrt_tonelli_check(const sqrt_tonelli_instance& instance)
{
    if (!arith::is_odd_prime(instance.p))
        return {&sqrt_tonelli_instance::p, "doit etre un nombre premier impair"};
    if (instance.a >= instance.p)
        return {&sqrt_tonelli_instance::a, "doit etre inferieur a p"};
    return {};
}
