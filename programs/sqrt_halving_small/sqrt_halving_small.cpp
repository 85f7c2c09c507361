#include "sqrt_halving_small.h"

#include <string>

#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// x as the explanations write it: p - 1 as −1, the other value a halved
// product can take.
std::string residue(int x, int p)
{
    return x == p - 1 ? "−1" : std::to_string(x);
}

// "lhs ≡ rhs (mod p)".
std::string congruence(const std::string& lhs, const std::string& rhs, int p)
{
    return lhs + " ≡ " + rhs + " (mod " + std::to_string(p) + ")";
}

std::string power(int b, int e)
{
    return std::to_string(b) + "^" + std::to_string(e);
}

// Euler's power of x, "x^((p-1)/2) ≡ 1 or −1 (mod p)".
std::string euler_claim(int x, int p)
{
    const int e = (p - 1) / 2;
    return congruence(power(x, e), residue(arith::mod_pow(x, e, p), p), p);
}

// Euler's criterion on a, as the run applies it: 1 marks a square and −1 a
// non-square modulo a prime; for a modulus that is not prime it proves nothing.
void explain_criterion(int a, int p)
{
    const int value = arith::mod_pow(a, (p - 1) / 2, p);
    const std::string claim = euler_claim(a, p);
    if (value == 1)
        console::explain("Euler's criterion: %s, the mark of a square modulo a prime.", claim.c_str());
    else if (value == p - 1)
        console::explain("Euler's criterion: %s, the mark of a non-square modulo a prime, so the run ends.",
                         claim.c_str());
    else
        console::explain("Euler's criterion: %s, not 1, so the criterion finds no square and the run ends.",
                         claim.c_str());
}

// The search for h: the candidates below it give 1, h does not; a long
// search shows its last candidate only.
std::string nonresidue_claims(int h, int p)
{
    std::string text;
    if (h > 4)
        text = "2 to " + std::to_string(h - 1) + " give 1, the last " + euler_claim(h - 1, p) + "; ";
    else
        for (int k = 2; k < h; ++k)
            text += euler_claim(k, p) + ", ";
    return text + euler_claim(h, p);
}

// a^e1 . h^e2 mod p, and the claim that states it.
int power_product(int a, int e1, int h, int e2, int p)
{
    return arith::reduce_by_subtraction(arith::mod_pow(a, e1, p) * arith::mod_pow(h, e2, p), p);
}

std::string product_claim(int a, int e1, int h, int e2, int value, int p)
{
    return congruence(power(a, e1) + " · " + power(h, e2), residue(value, p), p);
}

// What a halving's report does not carry: the modulus, and the exponents and
// product of the line before, from which the halving starts.
struct halving_line {
    int p;
    int exp1;
    int exp2;
    int product;
};
halving_line previous;

// Halving both exponents of a product 1 gives a square root of 1: 1 or −1
// modulo a prime. For −1 the exponent of h gains (p-1)/2, since h^((p-1)/2)
// is −1; exp1 stays even until p - 1 has lost all its factors 2 but one.
void explain_halving(int a, int exp1, int h, int exp2, int product)
{
    const int p = previous.p;
    const int halved = previous.exp2 / 2;
    const int n = power_product(a, exp1, h, halved, p);
    const std::string n_claim = product_claim(a, exp1, h, halved, n, p);
    if (2 * exp1 != previous.exp1 || 2 * halved != previous.exp2)
        console::explain("Halving the odd %d breaks the identity: %s.",
                         previous.exp1 % 2 ? previous.exp1 : previous.exp2, n_claim.c_str());
    else if (previous.product == 1)
        console::explain("Halving %d = 2 · %d and %d = 2 · %d gives a square root of 1, which modulo a prime is 1 "
                         "or −1: %s.",
                         previous.exp1, exp1, previous.exp2, halved, n_claim.c_str());
    else
        console::explain("Halving %d = 2 · %d and %d = 2 · %d gives a square root of %d: %s.",
                         previous.exp1, exp1, previous.exp2, halved, previous.product, n_claim.c_str());
    const std::string parity = exp1 == 0   ? "0 ends the halving: halving it again would never stop."
                               : exp1 % 2 ? std::to_string(exp1) + " is odd: the last halving."
                                          : std::to_string(exp1) + " is even: the halving goes on.";
    if (exp2 != halved)
        console::explain("Not 1, so the exponent of %d gains %d, multiplying by %s: %s.", h, (p - 1) / 2,
                         euler_claim(h, p).c_str(), product_claim(a, exp1, h, exp2, product, p).c_str());
    else
        console::explain("That is 1: no correction.");
    console::explain("%s", parity.c_str());
    previous = {p, exp1, exp2, product};
}

// One halving: the two exponents and the product they give.
void print_halving(int a, int exp1, int h, int exp2, int product)
{
    console::print("\n\n exp1= %5.d   exp2 = %5.d", exp1, exp2);
    console::print("   %d^%d . %d^%d = %d", a, exp1, h, exp2, product);
    if (console::explaining())
        explain_halving(a, exp1, h, exp2, product);
}

// The opening identity, and how many halvings p - 1 = 2^s t allows: exp1 is
// 2^(s-1) t at the start, so it stays even for s - 1 halvings.
void explain_opening(int a, int h, int p)
{
    const int half = (p - 1) / 2;
    const int euler = arith::mod_pow(a, half, p);
    const int fermat = arith::mod_pow(h, p - 1, p);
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

// The root from the last line: a^(exp1+1) . h^exp2 is a times its product,
// and with exp1 odd and exp2 even it is the square of r.
void explain_root(int a, int h, int r, int p)
{
    const int e1 = previous.exp1;
    const int e2 = previous.exp2;
    const std::string root =
        congruence(power(a, (e1 + 1) / 2) + " · " + power(h, e2 / 2), std::to_string(r), p);
    if (e1 % 2 == 1 && e2 % 2 == 0)
        console::explain("%d is odd and %d even: %s squares to %s, a times the last product.", e1, e2, root.c_str(),
                         congruence(power(a, e1 + 1) + " · " + power(h, e2),
                                    std::to_string(a) + " · " + residue(previous.product, p), p)
                             .c_str());
    else
        console::explain("The root is taken as %s.", root.c_str());
    const int square = arith::reduce_by_subtraction(r * r, p);
    const std::string check = congruence(power(r, 2), std::to_string(square), p);
    if (square == a)
        console::explain("Check: %s. %d is a square root of %d modulo %d, and so is %d − %d = %d.", check.c_str(), r,
                         a, p, p, r, p - r);
    else
        console::explain("Check by squaring: %s, not %d itself, so the check fails.", check.c_str(), a);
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
                         a, p, congruence(std::to_string(p), std::to_string(p % 4), 4).c_str());
    console::print("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        if (console::explaining())
            explain_criterion(a, p);
        return;
    }
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);
    if (console::explaining()) {
        explain_criterion(a, p);
        console::explain("h is the least non-residue: %s%s.", nonresidue_claims(h, p).c_str(),
                         arith::mod_pow(h, (p - 1) / 2, p) == p - 1 ? ", the −1 that repairs a halving" : "");
    }

    // a^((p-1)/2) . h^(p-1) = 1: a is a residue, and h^(p-1) = 1 by Fermat.
    console::print("\n\n exp1= %4.d   exp2 = %5.d", (p - 1) / 2, p - 1);
    console::print("   %d^%d . %d^%d = 1", a, (p - 1) / 2, h, p - 1);
    if (console::explaining()) {
        explain_opening(a, h, p);
        previous = {p, (p - 1) / 2, p - 1, power_product(a, (p - 1) / 2, h, p - 1, p)};
    }
    const int r = arith::halving_root(a, h, p, print_halving);
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (console::explaining())
        explain_root(a, h, r, p);
    if (arith::reduce_by_subtraction(r * r, p) != a) {
        console::print("FAUX");
        console::explain("FAUX: the check failed, which only a modulus that is not a prime 1 modulo 4, or a number "
                         "not below it, can cause.");
    }
}
