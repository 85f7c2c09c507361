#include "sqrt_tonelli.h"


#include "arith/arith.h"
#include "console/transcript.h"

namespace {

void print_pass(int j, int z, int w, int v, int p)
{
    console::print("\n\n  j=%2.d  z=%5.d  w=%5.d  v=%5.d", j, z, w, v);
    const int order = arith::int_pow(2, j - 1);
    console::print("    *** %d  %d ***", arith::mod_pow(w, order, p), arith::mod_pow(z, order, p));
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
    console::print("\n  p = %d ", p);
    console::print("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);

    // p - 1 = 2^j q with q odd.
    int j = 0;
    int q = p - 1;
    do {
        ++j;
        q /= 2;
    } while (q % 2 == 0);
    console::print("   j= %d q= %d\n", j, q);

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

    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, v);
    if (arith::reduce_by_subtraction(v * v, p) != a)
        console::print("FAUX");
}
