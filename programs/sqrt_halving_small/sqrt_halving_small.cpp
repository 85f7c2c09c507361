/*
 * Takes a square root of a modulo p by halving both exponents of an identity a^e . h^f = 1,
 * printing each stage as it is reached. A non-residue a ends the run early; otherwise the least
 * non-residue h is found, and arith::halving_root does the halvings and reports through
 * print_halving. The root is then squared as a check.
 */
#include "sqrt_halving_small.h"

#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(const arith::halving_step& s)
{
    console::print("\n\n exp1= %5.d   exp2 = %5.d", s.exp1, s.exp2);
    console::print("   %d^%d . %d^%d = %d", s.a, s.exp1, s.h, s.exp2, s.product);
    explain::halving(s, explain::products::plain);
}

} // namespace

void run_sqrt_halving_small(const sqrt_halving_small_instance& instance)
{
    const int p = instance.p;
    const int a = instance.a;
    console::print("\n  p = %d ", p);
    if (console::explaining())
        console::explain("We seek a square root of %d modulo %d by exponent halving, for a prime modulus that is 1 "
                         "modulo 4: %s.",
                         a, p, explain::congruence(std::to_string(p), std::to_string(p % 4), 4).c_str());
    console::print("   a = %d\n\n", a);
    // Must come before the opening line: for a non-residue, a^((p-1)/2) is -1 and the printed
    // product 1 would be false.
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        if (console::explaining())
            explain::criterion(a, p, explain::products::plain);
        return;
    }
    // h^((p-1)/2) = -1, so adding (p-1)/2 to the exponent of h turns a product of -1 back into 1.
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);
    if (console::explaining()) {
        explain::criterion(a, p, explain::products::plain);
        console::explain("h is the least non-residue: %s%s.", explain::nonresidue_claims(h, p, explain::products::plain).c_str(),
                         arith::mod_pow(h, (p - 1) / 2, p) == p - 1 ? ", the −1 that repairs a halving" : "");
    }

    // a^((p-1)/2) . h^(p-1) = 1: a is a residue, and h^(p-1) = 1 by Fermat.
    console::print("\n\n exp1= %4.d   exp2 = %5.d", (p - 1) / 2, p - 1);
    console::print("   %d^%d . %d^%d = 1", a, (p - 1) / 2, h, p - 1);
    explain::halving_opening(a, h, p, explain::products::plain);
    // For 22 modulo 89, h = 3 and the exponents go (44, 88), (22, 88), (11, 44); 11 is odd, so the
    // root is 22^6 . 3^22 = 17.
    const int r = arith::halving_root(a, h, p, print_halving);
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (console::explaining())
        explain::halving_root(a, h, r, p, explain::products::plain);
    // 17^2 = 289 leaves 22 modulo 89. The comparison is with a unreduced, so it needs a < p.
    if (arith::reduce_by_subtraction(r * r, p) != a) {
        console::print("FAUX");
        console::explain("FAUX: the check failed, which only a modulus that is not a prime 1 modulo 4, or a number "
                         "not below it, can cause.");
    }
}
