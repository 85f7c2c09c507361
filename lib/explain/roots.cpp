// The steps of the square-root programs that more than one of them takes:
// Euler's criterion, the least non-residue and exponent halving.
#include "console/transcript.h"
#include "explain/explain.h"

namespace explain {

namespace {

int power_mod(int b, int e, int p, products kind)
{
    return kind == products::guarded ? arith::mod_pow_guarded(b, e, p) : arith::mod_pow(b, e, p);
}

int product_mod(int x, int y, int p, products kind)
{
    return kind == products::guarded ? arith::mod_mul_guarded(x, y, p) : arith::reduce_by_subtraction(x * y, p);
}

std::string product_claim(int a, int e1, int h, int e2, int value, int p)
{
    return congruence(power(a, e1) + " · " + power(h, e2), residue(value, p), p);
}

// The last halving reported, from which the root is taken.
arith::halving_step last;

} // namespace

std::string euler_claim(int x, int p, products kind)
{
    const int e = (p - 1) / 2;
    return congruence(power(x, e), residue(power_mod(x, e, p, kind), p), p);
}

void criterion(int a, int p, products kind)
{
    if (!console::explaining())
        return;
    const int value = power_mod(a, (p - 1) / 2, p, kind);
    const std::string claim = euler_claim(a, p, kind);
    if (value == 1)
        console::explain("Euler's criterion: %s, the mark of a square modulo a prime.", claim.c_str());
    else if (value == p - 1)
        console::explain("Euler's criterion: %s, the mark of a non-square modulo a prime, so the run ends.",
                         claim.c_str());
    else
        console::explain("Euler's criterion: %s, not 1, so the criterion finds no square and the run ends.",
                         claim.c_str());
}

std::string nonresidue_claims(int h, int p, products kind)
{
    std::string text;
    if (h > 4)
        text = "2 to " + std::to_string(h - 1) + " give 1, the last " + euler_claim(h - 1, p, kind) + "; ";
    else
        for (int k = 2; k < h; ++k)
            text += euler_claim(k, p, kind) + ", ";
    return text + euler_claim(h, p, kind);
}

// The opening identity, and how many halvings p - 1 = 2^s t allows: exp1 is
// 2^(s-1) t at the start, so it stays even for s - 1 halvings.
void halving_opening(int a, int h, int p, products kind)
{
    if (!console::explaining())
        return;
    const int half = (p - 1) / 2;
    const int euler = power_mod(a, half, p, kind);
    const int fermat = power_mod(h, p - 1, p, kind);
    const std::string claims = congruence(power(a, half), residue(euler, p), p) + " by Euler's criterion, " +
                               congruence(power(h, p - 1), residue(fermat, p), p) + " by Fermat's little theorem";
    if (euler == 1 && fermat == 1)
        console::explain("Start: %s, so their product is 1.", claims.c_str());
    else
        console::explain("Start: %s, not both 1 as for a prime modulus.", claims.c_str());
    int s = 0;
    int t = p - 1;
    while (t % 2 == 0) {
        ++s;
        t /= 2;
    }
    if (s < 2)
        console::explain("%d − 1 = 2^%d · %d, so %d is odd: halving it breaks the identity.", p, s, t, half);
    else
        console::explain("%d − 1 = 2^%d · %d, so %d = 2^%d · %d: the exponent of %d stays even until the last of %d "
                         "halvings leaves %d.",
                         p, s, t, half, s - 1, t, a, s - 1, t);
}

// Halving both exponents of a product 1 gives a square root of 1: 1 or −1
// modulo a prime. For −1 the exponent of h gains (p-1)/2, since h^((p-1)/2)
// is −1; exp1 stays even until p - 1 has lost all its factors 2 but one.
void halving(const arith::halving_step& s, products kind)
{
    if (!console::explaining())
        return;
    last = s;
    const int p = s.p;
    const int halved = s.exp2_before / 2;
    const std::string halved_claim = product_claim(s.a, s.exp1, s.h, halved, s.halved, p);
    if (2 * s.exp1 != s.exp1_before || 2 * halved != s.exp2_before)
        console::explain("Halving the odd %d breaks the identity: %s.",
                         s.exp1_before % 2 ? s.exp1_before : s.exp2_before, halved_claim.c_str());
    else if (s.product_before == 1)
        console::explain("Halving %d = 2 · %d and %d = 2 · %d gives a square root of 1, which modulo a prime is 1 "
                         "or −1: %s.",
                         s.exp1_before, s.exp1, s.exp2_before, halved, halved_claim.c_str());
    else
        console::explain("Halving %d = 2 · %d and %d = 2 · %d gives a square root of %d: %s.", s.exp1_before, s.exp1,
                         s.exp2_before, halved, s.product_before, halved_claim.c_str());
    if (s.exp2 != halved)
        console::explain("Not 1, so the exponent of %d gains %d, multiplying by %s: %s.", s.h, (p - 1) / 2,
                         euler_claim(s.h, p, kind).c_str(),
                         product_claim(s.a, s.exp1, s.h, s.exp2, s.product, p).c_str());
    else
        console::explain("That is 1: no correction.");
    if (s.exp1 == 0)
        console::explain("0 ends the halving: halving it again would never stop.");
    else if (s.exp1 % 2 != 0)
        console::explain("%d is odd: the last halving.", s.exp1);
    else
        console::explain("%d is even: the halving goes on.", s.exp1);
}

// The root from the last line: a^(exp1+1) . h^exp2 is a times its product,
// and with exp1 odd and exp2 even it is the square of r.
void halving_root(int a, int h, int r, int p, products kind)
{
    if (!console::explaining())
        return;
    const int e1 = last.exp1;
    const int e2 = last.exp2;
    const std::string root = congruence(power(a, (e1 + 1) / 2) + " · " + power(h, e2 / 2), std::to_string(r), p);
    if (e1 % 2 == 1 && e2 % 2 == 0)
        console::explain("%d is odd and %d even: %s squares to %s, a times the last product.", e1, e2, root.c_str(),
                         congruence(power(a, e1 + 1) + " · " + power(h, e2),
                                    std::to_string(a) + " · " + residue(last.product, p), p)
                             .c_str());
    else
        console::explain("The root is taken as %s.", root.c_str());
    const int square = product_mod(r, r, p, kind);
    const std::string check = congruence(power(r, 2), std::to_string(square), p);
    if (square == a)
        console::explain("Check: %s. %d is a square root of %d modulo %d, and so is %d − %d = %d.", check.c_str(), r,
                         a, p, p, r, p - r);
    else
        console::explain("Check by squaring: %s, not %d itself, so the check fails.", check.c_str(), a);
}

} // namespace explain
