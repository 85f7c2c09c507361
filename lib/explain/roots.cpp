// The steps of the square-root programs that more than one of them takes:
// their words, Euler's criterion, the least non-residue and exponent halving.
#include "console/transcript.h"
#include "explain/explain.h"

namespace explain {

namespace {

// Residues in Euler's claims and in the opening identity are recomputed here rather than taken
// from the program's run, so kind has to suit the size of p.
int power_mod(int b, int e, int p, products kind)
{
    return kind == products::guarded ? arith::mod_pow_guarded(b, e, p) : arith::mod_pow(b, e, p);
}

// The value is the caller's and is not checked against the powers: the claim shows what the
// program reported. With a = 3, e1 = 3, h = 2, e2 = 6, value = 12 and p = 13 it reads "3^3 · 2^6 ≡
// −1 (mod 13)".
std::string product_claim(int a, int e1, int h, int e2, int value, int p)
{
    return congruence(power(a, e1) + " · " + power(h, e2), residue(value, p), p);
}

} // namespace

std::string euler_claim(int x, int p, products kind)
{
    // Exact for an odd p: for p = 13 the exponent is 6, and x = 2 gives 2^6 = 64, which is 12
    // modulo 13 and is written −1.
    const int e = (p - 1) / 2;
    return congruence(power(x, e), residue(power_mod(x, e, p, kind), p), p);
}

void prime_words()
{
    console::explain("Words: a is a square modulo p when x^2 ≡ a (mod p) for some x, a square root of a; a unit, "
                     "gcd(a, p) = 1, that is a square is a quadratic residue, a unit that is not a non-residue.");
    console::explain("Euler's criterion: for the odd prime p and a not a multiple of p, Euler's power a^((p−1)/2) is "
                     "1 modulo p when a is a quadratic residue and −1 when a is a non-residue.");
}

// Only words are produced here: where the text says that the run ends, ending it is left to the
// caller.
void criterion(int a, int p, products kind)
{
    const int value = power_mod(a, (p - 1) / 2, p, kind);
    const std::string claim = euler_claim(a, p, kind);
    // The power comes as a residue from 0 to p − 1, so −1 has to be tested as p − 1. A prime p and
    // an a that is not its multiple reach only the first two cases.
    if (value == 1)
        console::explain("Euler's criterion: %s, so %d is a quadratic residue modulo %d: it has square roots.",
                         claim.c_str(), a, p);
    else if (value == p - 1)
        console::explain("Euler's criterion: %s, so %d is a non-residue modulo %d: it has no square root, and the "
                         "run ends.",
                         claim.c_str(), a, p);
    else
        console::explain("Euler's power %s is neither 1 nor −1, so %d is not prime; the run ends.", claim.c_str(), p);
}

// Relies on h being the least non-residue: only h − 1 and h are computed in the short form. For h
// = 5 and p = 23 it gives "2 to 4 give 1, the last 4^11 ≡ 1 (mod 23); 5^11 ≡ −1 (mod 23)".
std::string nonresidue_claims(int h, int p, products kind)
{
    std::string text;
    // Up to h = 4 at most two candidates come before h, and each gets its own claim; for h = 2 the
    // loop adds nothing.
    if (h > 4)
        text = "2 to " + std::to_string(h - 1) + " give 1, the last " + euler_claim(h - 1, p, kind) + "; ";
    else
        for (int k = 2; k < h; ++k)
            text += euler_claim(k, p, kind) + ", ";
    return text + euler_claim(h, p, kind);
}

void nonresidue(int a, int h, int p, products kind)
{
    // Comes first because the next line refers back to it with "the same criterion".
    criterion(a, p, kind);
    console::explain("h = %d is the least non-residue, by the same criterion: %s.", h,
                     nonresidue_claims(h, p, kind).c_str());
}

void halving_legend(const char* root_line)
{
    console::explain("Legend: p is the modulus, a the number, h the least non-residue. Each line shows exp1, exp2, "
                     "then a^exp1 . h^exp2 = its value modulo p: \".\" is a product, \"=\" a congruence modulo p.");
    // root_line is passed as an argument, not as part of the format, so a percent sign in it would
    // be shown as it stands.
    console::explain("\"%s\" means: the square root of a modulo p is r. \"n'est pas un carre\": is not a square. "
                     "\"FAUX\": false, squaring r does not give back a.",
                     root_line);
}

// p - 1 = 2^s t with t odd: exp1 = 2^(s-1) t at the start, halved s - 1
// times to t; exp2 stays a multiple of 2 exp1, so it is even to the end.
void halving_opening(int a, int h, int p, products kind, const char* taken)
{
    const int half = (p - 1) / 2;
    const int euler = power_mod(a, half, p, kind);
    const int fermat = power_mod(h, p - 1, p, kind);
    const std::string claims = congruence(power(a, half), residue(euler, p), p) + " by Euler's criterion and " +
                               congruence(power(h, p - 1), residue(fermat, p), p) + " by Fermat's little theorem";
    // These two values are the rule at its start, with exp1 = (p − 1)/2 and exp2 = p − 1; the
    // product is stated as 1 only when both were computed as 1.
    if (euler == 1 && fermat == 1)
        console::explain("Start: %s, so their product is 1.", claims.c_str());
    else
        console::explain("Start: %s, not both 1 as for a prime modulus.", claims.c_str());
    console::explain("Rule: each line keeps a^exp1 · h^exp2 ≡ 1 (mod p). Halving both exponents gives a number whose "
                     "square is 1, so 1 or −1 modulo a prime.");
    console::explain("For −1, exp2 gains (p − 1)/2, as h^((p−1)/2) ≡ −1 (mod p), and the product is 1 again.");
    console::explain("exp2 stays even, a multiple of 2 · exp1: it starts at p − 1 = 2 · exp1, is halved with exp1, "
                     "and the (p − 1)/2 it may gain is a multiple of the new 2 · exp1.");
    // Takes the factors 2 out of p − 1, which must not be 0 for the loop to end. For p = 13, 12 =
    // 2^2 · 3, so exp1 = 6 is halved once, to 3; for p = 17, 16 = 2^4 · 1, so 8 is halved 3 times,
    // to 1.
    int s = 0;
    int t = p - 1;
    while (t % 2 == 0) {
        ++s;
        t /= 2;
    }
    if (s < 2) {
        console::explain("%d − 1 = 2^%d · %d, so exp1 = %d is odd already: halving it breaks the rule.", p, s, t, half);
    } else {
        const std::string times = s == 2 ? text("once") : text("%d times", s - 1);
        console::explain("%d − 1 = 2^%d · %d, so exp1 = %d = 2^%d · %d is halved %s, to the odd %d, where the halving "
                         "stops.",
                         p, s, t, half, s - 1, t, times.c_str(), t);
    }
    console::explain("The last line has exp1 odd and exp2 even: r = a^((exp1+1)/2) · h^(exp2/2) squares to "
                     "a^(exp1+1) · h^exp2, which is a · 1 = a.");
    // taken completes the sentence after the semicolon, so it is a clause without a full stop.
    console::explain("Hence p ≡ 1 (mod 4): then exp1 = (p − 1)/2 is even and can be halved. For p ≡ 3 (mod 4) no "
                     "halving is needed, as a^((p+1)/4) squares to a · a^((p−1)/2), which is a; %s.",
                     taken);
}

// The case is read off the reported step, without computing any power again. For p = 13, a = 3, h
// = 2, exponents 6 and 12 become 3 and 6 with value 12, that is −1; exp2 then gains 6, and 3^3 ·
// 2^12 is 1.
void halving(const arith::halving_step& s)
{
    const int p = s.p;
    // exp2 before any gain; s.exp2 already includes it, so comparing the two tells whether a
    // correction was made.
    const int halved = s.exp2_before / 2;
    const std::string halved_claim = product_claim(s.a, s.exp1, s.h, halved, s.halved, p);
    // Zero is tested first, since it is even and would otherwise announce one more halving. Each
    // text begins with a blank because it is appended right after a full stop.
    const std::string next = s.exp1 == 0       ? text(" exp1 is 0: the halving stops.")
                             : s.exp1 % 2 != 0 ? text(" %d is odd: the last halving.", s.exp1)
                                               : text(" %d is even: one more halving.", s.exp1);
    // Integer division drops the remainder of an odd exponent, so doubling the half does not give
    // it back: 3 becomes 1, and 2 · 1 is not 3. This is tested before the value is interpreted, as
    // the cases below assume exact halves.
    if (2 * s.exp1 != s.exp1_before || 2 * halved != s.exp2_before)
        console::explain("Halving the odd %d breaks the rule: %s.%s", s.exp1_before % 2 ? s.exp1_before : s.exp2_before,
                         halved_claim.c_str(), next.c_str());
    else if (s.exp2 == halved)
        console::explain("Halving: %s, no correction.%s", halved_claim.c_str(), next.c_str());
    else if (s.halved == p - 1)
        console::explain("Halving: %s, so exp2 gains %d: %s.%s", halved_claim.c_str(), (p - 1) / 2,
                         product_claim(s.a, s.exp1, s.h, s.exp2, s.product, p).c_str(), next.c_str());
    else
        console::explain("Halving: %s, neither 1 nor −1, so %d is not prime; exp2 gains %d: %s.%s",
                         halved_claim.c_str(), p, (p - 1) / 2,
                         product_claim(s.a, s.exp1, s.h, s.exp2, s.product, p).c_str(), next.c_str());
}

// r and square are the program's own results, shown beside the powers they should match. After the
// step ending with exponents 3 and 12 for p = 13, the root is 3^2 · 2^6 ≡ 4, and its square 16
// gives back a = 3.
void halving_root(const arith::halving_step& last, int r, int square)
{
    const int a = last.a;
    const int h = last.h;
    const int p = last.p;
    const int e1 = last.exp1;
    const int e2 = last.exp2;
    const std::string root = congruence(power(a, (e1 + 1) / 2) + " · " + power(h, e2 / 2), std::to_string(r), p);
    // Only with e1 odd and e2 even are both divisions above exact, so that squaring the root gives
    // exponents e1 + 1 and e2; one factor a split off leaves last.product.
    if (e1 % 2 == 1 && e2 % 2 == 0)
        console::explain("r = a^((exp1+1)/2) · h^(exp2/2): %s, whose square is %s.", root.c_str(),
                         congruence(power(a, e1 + 1) + " · " + power(h, e2),
                                    std::to_string(a) + " · " + residue(last.product, p), p)
                             .c_str());
    else
        console::explain("The root is taken as %s.", root.c_str());
    const std::string squared = congruence(power(r, 2), std::to_string(square), p);
    // Compares plain integers, so a has to be given reduced modulo p, like square. The second root
    // is p − r: 13 − 4 = 9, and 81 is 3 modulo 13.
    if (square == a)
        console::explain("%s: %d is a square root of %d modulo %d, and so is %d − %d = %d; modulo a prime there is no "
                         "other.",
                         squared.c_str(), r, a, p, p, r, p - r);
    else
        console::explain("Squaring r: %s, not %d.", squared.c_str(), a);
}

} // namespace explain
