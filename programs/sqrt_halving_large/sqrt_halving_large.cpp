/*
 * Finds a square root of a modulo a prime p that is 1 modulo 4 and prints the steps. Euler's
 * criterion first ends the run for an a without a root; otherwise the least non-residue h is
 * found, and a and h go to the halving routine of arith, which reports its steps back through
 * print_halving. The root is then squared and compared with a. Explanations are interleaved with
 * the transcript while console::explaining() holds.
 */
#include "sqrt_halving_large.h"

#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(const arith::halving_step& s)
{
    // With precision zero, %4.d shows a zero exponent as four blanks, while the %d of the next
    // line shows it as 0.
    console::print("\n\n exp1= %4.d   exp2 = %4.d", s.exp1, s.exp2);
    console::print("   %d^%d . %d^%d = %d", s.a, s.exp1, s.h, s.exp2, s.product);
    explain::halving(s, explain::products::guarded);
}

// A plain int product of two residues is exact while they stay within 46340.
void explain_guards(int p)
{
    // Widened before multiplying: for p = 57649 the square is 57648^2 = 3323291904, past the int
    // range.
    const long long largest = static_cast<long long>(p - 1) * (p - 1);
    if (p - 1 > arith::PLAIN_FACTOR_MAX)
        console::explain("Residues reach %d and %d^2 = %lld passes 2^31 − 1 = 2147483647: the powers and products "
                         "use the guarded routines.",
                         p - 1, p - 1, largest);
    else
        console::explain("Residues reach %d and %d^2 = %lld, within 2^31 − 1 = 2147483647; the guarded routines serve "
                         "all the same.",
                         p - 1, p - 1, largest);
}

// The transcript has no header: its first line says what is sought.
void explain_task(int a, int p)
{
    console::explain("We seek a square root of %d modulo %d by exponent halving, for a prime modulus that is 1 modulo "
                     "4: %s.",
                     a, p, explain::congruence(std::to_string(p), std::to_string(p % 4), 4).c_str());
}

} // namespace

void run_sqrt_halving_large(const sqrt_halving_large_instance& instance)
{
    const int p = instance.p;
    const int a = instance.a;
    if (arith::euler_criterion_guarded(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        if (console::explaining()) {
            explain_task(a, p);
            explain::criterion(a, p, explain::products::guarded);
        }
        return;
    }
    const int h = arith::least_nonresidue(p, arith::euler_criterion_guarded);
    console::print(" h = %d ", h);
    if (console::explaining()) {
        explain_task(a, p);
        explain::criterion(a, p, explain::products::guarded);
        console::explain("h is the least non-residue: %s%s.", explain::nonresidue_claims(h, p, explain::products::guarded).c_str(),
                         arith::mod_pow_guarded(h, (p - 1) / 2, p) == p - 1 ? ", the −1 that repairs a halving" : "");
    }

    // a is a residue here, so a^exp1 = 1 by Euler's criterion, and h^exp2 = 1 by Fermat's little
    // theorem: the product opens at 1. For p = 57649 the exponents are 28824 and 57648; p = 1 mod
    // 4 makes exp1 even, so it can be halved.
    const int exp1 = (p - 1) / 2;
    const int exp2 = p - 1;
    const int opening = arith::mod_mul_guarded(arith::mod_pow_guarded(a, exp1, p),
                                               arith::mod_pow_guarded(h, exp2, p), p);
    if (opening == 1) {
        console::print("\n\n exp1= %4.d   exp2 = %4.d", exp1, exp2);
        console::print("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
        if (console::explaining()) {
            explain::halving_opening(a, h, p, explain::products::guarded);
            explain_guards(p);
        }
    }
    const int r = arith::halving_root_guarded(a, h, p, print_halving);
    console::print(" \n\nRacine carree = %d\n", r);
    if (console::explaining())
        explain::halving_root(a, h, r, p, explain::products::guarded);
    // The product is reduced below p, so this equality needs a < p: modulo 13, r = 2 gives 4,
    // which matches a = 4 but not a = 17.
    if (arith::mod_mul_guarded(r, r, p) != a) {
        console::print("FAUX");
        console::explain("FAUX: the check failed, which only a modulus that is not a prime 1 modulo 4, or a number "
                         "not below it, can cause.");
    }
}
