// What each line of sqrt_mod's transcript means: the rule it applies, once
// where it first applies, and its own numbers as claims (A ≡ B (mod M),
// A = B, (a/p) = ±1).
#include "narration.h"

#include <string>
#include <vector>

#include "console/transcript.h"

namespace {

using sqrt_mod::local_roots;
using sqrt_mod::step;
using sqrt_mod::step_kind;

// A number as a claim writes it: a minus sign U+2212, never "-".
std::string num(const mpz_class& x)
{
    // The negated value is an expression template in gmpxx, so it is turned into an mpz_class
    // before get_str can be called on it.
    return x < 0 ? "\u2212" + mpz_class(-x).get_str() : x.get_str();
}

std::string power_text(const mpz_class& p, unsigned long k)
{
    // An exponent 1 is left out: 7 and 1 give "7", 7 and 3 give "7^3".
    return k == 1 ? num(p) : num(p) + "^" + std::to_string(k);
}

std::string congruence(const std::string& lhs, const std::string& rhs, const mpz_class& m)
{
    // Only writes the claim; nothing here tests that it holds. The caller must pass sides that
    // agree modulo m.
    return lhs + " \u2261 " + rhs + " (mod " + num(m) + ")";
}

std::string squares(const mpz_class& r, const mpz_class& c, const mpz_class& m)
{
    // As with congruence, the truth of r^2 ≡ c rests on the caller; root() does its own squaring
    // before it uses this.
    return congruence(num(r) + "^2", num(c), m);
}

// x as a residue modulo p, p − 1 written −1.
std::string residue(const mpz_class& x, const mpz_class& p)
{
    // x must already be reduced into [0, p), as the test is for equality with p − 1 and not for a
    // congruence.
    return x == p - 1 ? "\u22121" : num(x);
}

mpz_class power_mod(const mpz_class& b, const mpz_class& e, const mpz_class& m)
{
    mpz_class r;
    // mpz_powm reduces as it goes, so the full power is not built, and for a positive m the result
    // lies in [0, m).
    mpz_powm(r.get_mpz_t(), b.get_mpz_t(), e.get_mpz_t(), m.get_mpz_t());
    return r;
}

// Euler's power c^((p−1)/2) modulo p as a claim.
std::string euler(const mpz_class& c, const mpz_class& p)
{
    // The division is exact for an odd p. With p = 7 the exponent is 3: c = 2 gives 2^3 ≡ 1 (mod
    // 7), and c = 3 gives 27, which is 6 modulo 7 and is written −1.
    const mpz_class e = (p - 1) / 2;
    return congruence(num(c) + "^" + num(e), residue(power_mod(c, e, p), p), p);
}

std::string joined(const std::vector<std::string>& parts, const char* between)
{
    // The separator goes in only once some text exists, so an empty list gives an empty string and
    // a single part stands alone.
    std::string text;
    for (const std::string& part : parts)
        text.append(text.empty() ? "" : between).append(part);
    return text;
}

// The rules stated once, where they first apply.
enum class rule {
    // Each enumerator's position is its bit in said.stated, from rho at bit 0 to listed at bit 14.
    // An unsigned long has at least 32 bits, which bounds how many rules can be added.
    rho, ecm, probable, all_zero, odd_valuation, even_valuation, legendre, power_root, atkin, tonelli, start, pass,
    prime_root, hensel, listed,
};

// True the first time the run applies the rule.
bool first(sqrt_mod_said& said, rule r)
{
    // This both tests and sets the bit, so it should be called only where the long wording is
    // about to be printed; a call made for any other reason would silence the rule for the rest of
    // the run.
    const unsigned long bit = 1UL << static_cast<unsigned>(r);
    const bool before = (said.stated & bit) != 0;
    said.stated |= bit;
    return !before;
}

void equation(sqrt_mod_said&, const sqrt_mod_run& run)
{
    // The French terms are quoted as the transcript writes them, so a change of wording there has
    // to be repeated in this legend.
    console::explain("Legend: \"Equation x^2 = A modulo N\" is the equation solved, A the number a reduced into [0, "
                     "N). \"Facteur F de M (how)\": F splits off M, by \"division\" (trial division), \"rho de "
                     "Pollard-Brent\", \"courbes elliptiques\" (elliptic curves, ECM) or \"puissance parfaite\" "
                     "(perfect power: the root r of a power r^j); \"premier probable\" = probable prime. \"Modulo q : "
                     "a = c\": the work modulo the prime power q, where a leaves c. \"racine(s)\" = square root(s), "
                     "\"Aucune racine\" = no root, \"pas de racine\" = no root, \"puissance impaire\" = odd power, "
                     "\"multiple de\" = multiple of, \"aucune racine impaire\" = no odd root, \"pas 1\" = not 1, "
                     "\"mod\" = modulo. h, j, q, z, w, v: the numbers of Tonelli-Shanks; b, i: those of Atkin's "
                     "formula; \"Hensel modulo p^i\": the roots lifted to p^i; y = x / p^(e/2) after an even power p^e "
                     "in a. \"Restes chinois\" = Chinese remainders, K the count; \"Nombre de racines carrees de A "
                     "modulo N : K\" = number of square roots of A modulo N; \"x = R\": one root; e(q): the number "
                     "that is 1 modulo q and 0 modulo the other prime powers, \"somme des\" = sum of; \"FAUX\" = "
                     "false: squaring the root does not give back a.");
    console::explain("Words: a is a square modulo m when x^2 ≡ a (mod m) for some x, and x is a square root of a; a "
                     "unit modulo m shares no prime factor with m; a quadratic residue is a unit that is a square, a "
                     "non-residue a unit that is not; c^((p−1)/2) is Euler's power of c modulo p.");
    // When a already lies in [0, n) one sentence is enough. Otherwise the reduction is shown: a =
    // 30 and n = 7 give A = 2 and the claim 30 ≡ 2 (mod 7).
    if (run.a == run.A)
        console::explain("We seek every x in [0, %s) whose square leaves %s modulo %s.", num(run.n).c_str(),
                         num(run.A).c_str(), num(run.n).c_str());
    else
        console::explain("We seek every x in [0, %s) whose square leaves a modulo %s, and a reduced is A: %s.",
                         num(run.n).c_str(), num(run.n).c_str(), congruence(num(run.a), num(run.A), run.n).c_str());
}

void factor_found(sqrt_mod_said& said, const bignum::factor_step& found)
{
    // The quotient is exact because the factor divides the number split, as in 91 = 7 · 13. The
    // power case below writes its own equation instead.
    const std::string split = num(found.of) + " = " + num(found.factor) + " · " + num(found.of / found.factor);
    switch (found.how) {
    case bignum::method::trial_division:
        console::explain("Trial division by the small primes finds %s: %s.", num(found.factor).c_str(), split.c_str());
        break;
    case bignum::method::rho:
        if (first(said, rule::rho))
            console::explain("Pollard-Brent's rho, x → x^2 + c repeated modulo %s until a gcd with it is a proper "
                             "divisor, finds %s: %s.",
                             num(found.of).c_str(), num(found.factor).c_str(), split.c_str());
        else
            console::explain("Pollard-Brent's rho finds %s: %s.", num(found.factor).c_str(), split.c_str());
        break;
    case bignum::method::ecm:
        if (first(said, rule::ecm))
            console::explain("The elliptic curve method, which finds a prime p when a random curve has a number of "
                             "points modulo p made of small primes, finds %s: %s.",
                             num(found.factor).c_str(), split.c_str());
        else
            console::explain("The elliptic curve method finds %s: %s.", num(found.factor).c_str(), split.c_str());
        break;
    case bignum::method::given:
        console::explain("%s, as written.", split.c_str());
        break;
    case bignum::method::power: {
        unsigned long j = 0;
        // The exponent is recovered by repeated division: 343 with factor 7 goes 343, 49, 7, 1, so
        // j ends at 3. The base may itself be composite, which the loop does not mind.
        for (mpz_class m = found.of; m % found.factor == 0 && m > 1; m /= found.factor)
            ++j;
        console::explain("%s is a perfect power, found by integer roots: %s = %s^%lu.", num(found.of).c_str(),
                         num(found.of).c_str(), num(found.factor).c_str(), j);
        break;
    }
    }
}

void factorisation(sqrt_mod_said&, const sqrt_mod_run& run, const bignum::factorisation& found)
{
    // An empty list stands for n = 1, the one modulus without a prime factor; returning here
    // avoids an equation with nothing on its right side.
    if (found.factors.empty()) {
        console::explain("1 has no prime factor: every number is congruent to 0 modulo 1, the one root.");
        return;
    }
    std::vector<std::string> powers;
    for (const bignum::prime_power& f : found.factors)
        powers.push_back(power_text(f.p, f.k));
    // One prime with a proof is enough to add the remark on BPSW, which speaks of the primes below
    // 2^64 alone; larger ones get their own words from probable().
    bool proved = false;
    for (const bignum::prime_power& f : found.factors)
        proved = proved || f.certainty == bignum::primality::prime;
    console::explain("The factorisation: %s.%s", (num(run.n) + " = " + joined(powers, " · ")).c_str(),
                     proved ? "\nEach prime below 2^64 is proved prime: BPSW is exact there." : "");
    console::explain("x^2 ≡ a (mod n) holds when it holds modulo each prime power of n, and the Chinese remainder");
    console::explain("theorem joins one root modulo each power into one root modulo n: each power is solved alone.");
}

void probable(sqrt_mod_said& said, const mpz_class& p)
{
    // The full caveat is given for the first such prime and a short reminder for later ones.
    if (first(said, rule::probable))
        console::explain("%s is above 2^64: it passes the Baillie-PSW test, which no composite is known to pass, but "
                         "that is not a proof: it is a probable prime, and the roots modulo it are checked by squaring.",
                         num(p).c_str());
    else
        console::explain("%s is above 2^64 and passes the Baillie-PSW test: a probable prime too.", num(p).c_str());
}

// "(a/p) = value".
std::string symbol_claim(const mpz_class& a, const mpz_class& p, int value)
{
    // Any value other than 1 is written −1, so a symbol of 0, for an a divisible by p, must not be
    // passed in.
    std::string text = "(";
    text.append(num(a)).append("/").append(num(p)).append(") = ").append(value == 1 ? "1" : "\u22121");
    return text;
}

// The candidates below h give 1 (the last ten at most), h gives −1.
std::string nonresidue_claims(const mpz_class& h, const mpz_class& p)
{
    std::vector<std::string> claims;
    // With h = 3 the list is (2/p) = 1, (3/p) = −1. Up to h = 12 it starts at 2; from 13 on it
    // starts at h − 10, so at most ten candidates precede h. They are written as 1 without a test,
    // which holds only if h is the least non-residue.
    for (mpz_class b = h > 12 ? h - 10 : mpz_class(2); b < h; ++b)
        claims.push_back(symbol_claim(b, p, 1));
    claims.push_back(symbol_claim(h, p, -1));
    return joined(claims, ", ");
}

void explain_step(sqrt_mod_said& said, const step& s)
{
    // The meaning of s.values, s.i and s.j depends on s.kind, and each case below reads them by
    // position. The code that fills a step and the case that tells it have to be changed together.
    const mpz_class& p = s.p;
    // In the inner equation left after an even power of p is taken out, the unknown is called y,
    // as the even_valuation text introduces it.
    const char* x = s.inner ? "y" : "x";
    switch (s.kind) {
    case step_kind::prime_power:
        console::explain("Modulo %s: %s.", power_text(p, s.k).c_str(), congruence("a", num(s.c), s.q).c_str());
        if (s.k > 1)
            console::explain("%s = %s.", num(s.q).c_str(), power_text(p, s.k).c_str());
        break;
    case step_kind::all_zero: {
        // This is k / 2 rounded up. Modulo 3^3 it is 2: x must be a multiple of 9, and there are
        // 27 / 9 = 3 such roots, 0, 9 and 18.
        const unsigned long half = (s.k + 1) / 2;
        if (first(said, rule::all_zero))
            console::explain("a ≡ 0: x^2 ≡ 0 (mod %s^%lu) exactly when %s^%lu divides x, as x^2 has twice the power "
                             "of %s that x has:",
                             num(p).c_str(), s.k, num(p).c_str(), half, num(p).c_str());
        console::explain("%s = %s^%lu, and the roots are the %s multiples of it below %s.", num(s.values[0]).c_str(),
                         num(p).c_str(), half, num(s.q / s.values[0]).c_str(), num(s.q).c_str());
        break;
    }
    case step_kind::odd_valuation:
        // Here s.i is the power of p in c and values[0] the cofactor left: 54 = 3^3 · 2. The
        // equation is printed each time, the reasoning once.
        console::explain("%s = %s^%ld · %s, %s not divisible by %s.", num(s.c).c_str(), num(p).c_str(), s.i,
                         num(s.values[0]).c_str(), num(s.values[0]).c_str(), num(p).c_str());
        if (first(said, rule::odd_valuation))
            console::explain("A root x has x^2 ≢ 0, so x^2 holds twice the power of %s that x holds, an even power, "
                             "and a has an odd one: no root.",
                             num(p).c_str());
        else
            console::explain("An odd power of %s in a: no root.", num(p).c_str());
        break;
    case step_kind::even_valuation: {
        // Exact, since s.i is even here. For 98 = 7^2 · 2 modulo 7^3, half is 1 and y^2 ≡ 2 (mod
        // 7) gives y = 3 or 4; each y yields 7 roots x modulo 343, among them 21, as 21^2 = 441 =
        // 343 + 98.
        const unsigned long half = static_cast<unsigned long>(s.i / 2);
        console::explain("%s = %s^%ld · %s, %s not divisible by %s.", num(s.c).c_str(), num(p).c_str(), s.i,
                         num(s.values[0]).c_str(), num(s.values[0]).c_str(), num(p).c_str());
        if (first(said, rule::even_valuation))
            console::explain("A root x holds half that power of %s exactly, as x^2 holds twice the power of %s that "
                             "x holds:",
                             num(p).c_str(), num(p).c_str());
        console::explain("x = %s^%lu · y with y^2 ≡ %s (mod %s), and each such y modulo %s gives %s^%lu roots x modulo "
                         "%s.",
                         num(p).c_str(), half,
                         num(s.values[0]).c_str(), power_text(p, s.k - static_cast<unsigned long>(s.i)).c_str(),
                         power_text(p, s.k - static_cast<unsigned long>(s.i)).c_str(), num(p).c_str(), half,
                         power_text(p, s.k).c_str());
        break;
    }
    case step_kind::legendre: {
        const std::string symbol = symbol_claim(s.values[0], p, s.symbol);
        // The reduction is shown only when c is not already its own residue: c = 9 with p = 7 adds
        // "9 ≡ 2 (mod 7), " in front.
        const std::string reduced = s.c == s.values[0] ? "" : congruence(num(s.c), num(s.values[0]), p) + ", ";
        if (first(said, rule::legendre))
            console::explain("Legendre's symbol (c/p) is Euler's power c^((p−1)/2) modulo p, 1 for a quadratic "
                             "residue and −1 for a non-residue:");
        // euler() computes the power afresh while the symbol comes from the step, so the two
        // halves of the sentence are obtained separately. A non-residue modulo p rules out roots
        // modulo p^k as well, since such a root would also be one modulo p.
        if (s.symbol == 1)
            console::explain("%s%s, %s: a quadratic residue modulo %s.", reduced.c_str(),
                             euler(s.values[0], p).c_str(), symbol.c_str(), num(p).c_str());
        else
            console::explain("%s%s, %s: a non-residue modulo %s, hence no root modulo %s.", reduced.c_str(),
                             euler(s.values[0], p).c_str(), symbol.c_str(), num(p).c_str(),
                             power_text(p, s.k).c_str());
        break;
    }
    case step_kind::power_root: {
        // Exact because p ≡ 3 (mod 4). For p = 7 and c = 2 the exponent is 2: 2^2 = 4, and 4^2 =
        // 16 ≡ 2.
        const mpz_class e = (p + 1) / 4;
        if (first(said, rule::power_root))
            console::explain("%s, so %s = c^((p+1)/4) squares to c^((p+1)/2), c times Euler's power 1:",
                             congruence(num(p), "3", 4).c_str(), x);
        else
            console::explain("%s:", congruence(num(p), "3", 4).c_str());
        console::explain("%s, %s.", congruence(num(s.values[0]) + "^" + num(e), num(s.values[1]), p).c_str(),
                         squares(s.values[1], s.values[0], p).c_str());
        break;
    }
    case step_kind::atkin: {
        // The values are c, b, i and the root, in that order. With p = 13 and c = 3: b = 6^1 = 6,
        // i = 2 · 3 · 36 ≡ 8 with 8^2 = 64 ≡ −1, and the root is 3 · 6 · 7 = 126 ≡ 9, whose square
        // 81 is 3 modulo 13.
        const mpz_class c = s.values[0];
        const mpz_class& b = s.values[1];
        const mpz_class& t = s.values[2];
        if (first(said, rule::atkin))
            console::explain("Atkin's formula, for %s, where (2/%s) = −1: b = (2c)^((p−5)/8), i = 2c·b^2 is a square "
                             "root of −1, and (c·b·(i − 1))^2 = c:",
                             congruence(num(p), "5", 8).c_str(), num(p).c_str());
        else
            console::explain("Atkin's formula, for %s, where (2/%s) = −1:", congruence(num(p), "5", 8).c_str(),
                             num(p).c_str());
        console::explain("%s, %s, %s,",
                         congruence("(2 · " + num(c) + ")^" + num((p - 5) / 8), num(b), p).c_str(),
                         congruence("2 · " + num(c) + " · " + num(b) + "^2", num(t), p).c_str(),
                         congruence(num(t) + "^2", "\u22121", p).c_str());
        console::explain("%s, %s.",
                         congruence(num(c) + " · " + num(b) + " · (" + num(t) + " − 1)", num(s.values[3]), p).c_str(),
                         squares(s.values[3], c, p).c_str());
        break;
    }
    case step_kind::split:
        // values[0] is h and values[1] the odd part q. For p = 41 they are 3 and 5, with j = 3: 41
        // − 1 = 2^3 · 5, and the claims read (2/41) = 1, (3/41) = −1.
        if (first(said, rule::tonelli)) {
            console::explain("Tonelli-Shanks, for %s: h is the least non-residue, %s;",
                             congruence(num(p), "1", 8).c_str(), nonresidue_claims(s.values[0], p).c_str());
            console::explain("%s − 1 = 2^%ld · %s, %s odd: j counts the factors 2, q is the odd part.", num(p).c_str(),
                             s.j, num(s.values[1]).c_str(), num(s.values[1]).c_str());
        } else {
            console::explain("Tonelli-Shanks, for %s: %s;", congruence(num(p), "1", 8).c_str(),
                             nonresidue_claims(s.values[0], p).c_str());
            console::explain("%s − 1 = 2^%ld · %s.", num(p).c_str(), s.j, num(s.values[1]).c_str());
        }
        break;
    case step_kind::pass: {
        const mpz_class& z = s.values[0];
        const mpz_class& w = s.values[1];
        const mpz_class& v = s.values[2];
        const mpz_class order = mpz_class(1) << static_cast<mp_bitcnt_t>(s.j - 1);
        // These claims bound the orders: w^(2^(j−1)) ≡ 1, while z^(2^(j−1)) ≡ −1 shows that z has
        // order exactly 2^j.
        const std::string invariants =
            s.j >= 1 ? congruence(num(w) + "^" + num(order), "1", p) + ", " + congruence(num(z) + "^" + num(order), "\u22121", p)
                     : "";
        // A negative s.i marks the starting values, which come without a b; values[3] is read in
        // the other branch only.
        if (s.i < 0) {
            if (first(said, rule::start))
                console::explain("Start: z = h^q, w = c^q, v = c^((q+1)/2), so that v^2 = c·w; w's order divides "
                                 "2^(j−1) and z's is 2^j (Euler's powers of c and h):");
            console::explain("%s%s%s.", congruence(num(v) + "^2", num(s.c % p) + " · " + num(w), p).c_str(),
                             invariants.empty() ? "" : ", ", invariants.c_str());
        } else {
            if (first(said, rule::pass))
                console::explain("Each pass: w had order 2^i, i below j; v gains b = z^(2^(j−i−1)), z becomes b^2, "
                                 "w gains b^2, and j becomes i:");
            // After a pass s.i holds the old j and s.j the new one, hence the order of the
            // arguments. For p = 41, c = 2 the start is z = 38, w = 32, v = 8; w has order 2^2, so
            // b = z^(2^(3−2−1)) = 38, v becomes 8 · 38 ≡ 17 and w becomes 1.
            console::explain("w had order 2^%ld; b = z^(2^(%ld−%ld−1)) ≡ %s:", s.j, s.i, s.j,
                             num(s.values[3]).c_str());
            console::explain("%s, %s%s%s.", congruence(num(s.values[3]) + "^2", num(z), p).c_str(),
                             congruence(num(v) + "^2", num(s.c % p) + " · " + num(w), p).c_str(),
                             invariants.empty() ? "" : ", ", invariants.c_str());
        }
        // This can follow the start as well as a pass. In the example with p = 41, v = 17 and 17^2
        // = 289 = 7 · 41 + 2.
        if (w == 1)
            console::explain("w = 1, so v^2 ≡ c: v = %s is a root.", num(v).c_str());
        break;
    }
    case step_kind::prime_root:
        if (first(said, rule::prime_root))
            console::explain("Modulo a prime p the roots are one root r and its negative p − r:");
        // s.c may be a residue modulo a higher power of p, so it is reduced modulo p before it is
        // compared with the squares.
        console::explain("%s, %s − %s = %s, %s.",
                         squares(s.values[0], s.c % p, p).c_str(), num(p).c_str(), num(s.values[0]).c_str(),
                         num(s.values[1]).c_str(), squares(s.values[1], s.c % p, p).c_str());
        break;
    case step_kind::hensel: {
        mpz_class P;
        // The modulus reached by this lift, p^i, which differs from s.q until the last lift.
        mpz_pow_ui(P.get_mpz_t(), p.get_mpz_t(), static_cast<unsigned long>(s.i));
        // The order of the two tests matters: first() is not reached for i above 2, so it marks
        // the rule only when the rule is printed. The inverses d are shown at i = 2 and then
        // reused without comment.
        if (s.i == 2 && first(said, rule::hensel))
            console::explain("Hensel's step r − (r^2 − c)·d, d ≡ 1/(2r) modulo p: r^2 − c is a multiple of "
                             "p^(i−1), and the step cancels it modulo p^i: %s, %s.",
                             congruence("2 · " + num(s.values[0]) + " · " + num(s.values[1]), "1", p).c_str(),
                             congruence("2 · " + num(s.values[3]) + " · " + num(s.values[4]), "1", p).c_str());
        else if (s.i == 2)
            console::explain("Hensel's step, d ≡ 1/(2r) modulo %s: %s, %s.", num(p).c_str(),
                             congruence("2 · " + num(s.values[0]) + " · " + num(s.values[1]), "1", p).c_str(),
                             congruence("2 · " + num(s.values[3]) + " · " + num(s.values[4]), "1", p).c_str());
        // The values are two triples, one for each root: r, d and the lifted r. With p = 7 and c =
        // 2, r = 3 has d = 6, as 2 · 3 · 6 = 36 ≡ 1; the lift is 3 − (9 − 2) · 6 = −39 ≡ 10 (mod
        // 49), and 10^2 = 100 = 2 · 49 + 2.
        for (int root = 0; root < 2; ++root) {
            const mpz_class& r = s.values[3 * root];
            console::explain("%s, %s.",
                             congruence(num(r) + " − (" + num(r) + "^2 − " + num(s.c) + ") · " + num(s.values[3 * root + 1]),
                                        num(s.values[3 * root + 2]), P)
                                 .c_str(),
                             squares(s.values[3 * root + 2], s.c, P).c_str());
        }
        break;
    }
    case step_kind::two_small: {
        const mpz_class m = mpz_class(1) << static_cast<mp_bitcnt_t>(s.i);
        // The remainder of c modulo this small power decides the case: c = 5 is 5 modulo 8, not 1,
        // so no odd number squares to it, while c = 17 is 1 modulo 8 and 1, 3, 5 and 7 are its
        // roots there.
        const std::string low = num(s.c % m);
        if (s.i == 1)
            console::explain("Modulo 2 the one odd number 1 squares to 1: %s.", squares(1, s.c, 2).c_str());
        else if (s.values.empty())
            console::explain("An odd square is 1 modulo %s, but %s: no root.", num(m).c_str(),
                             congruence(num(s.c), low, m).c_str());
        else {
            std::vector<std::string> claims;
            for (const mpz_class& r : s.values)
                claims.push_back(squares(r, s.c, m));
            console::explain("%s, and every odd number squares to 1 modulo %s: %s.",
                             congruence(num(s.c), "1", m).c_str(), num(m).c_str(), joined(claims, ", ").c_str());
        }
        break;
    }
    case step_kind::two_lift: {
        const mpz_class M = mpz_class(1) << static_cast<mp_bitcnt_t>(s.i);
        // The rule is tied to i = 4, the first lift it describes, and not to a bit in said.
        if (s.i == 4)
            console::explain("Lifting one power at a time: the kept root x, odd and below 2^(i−1), stays when "
                             "x^2 ≡ c (mod 2^i) and gains 2^(i−2) otherwise, since for odd x and i ≥ 4 "
                             "(x + 2^(i−2))^2 ≡ x^2 + 2^(i−1) (mod 2^i); the four roots are x, 2^(i−1) − x, "
                             "2^(i−1) + x and 2^i − x: two odd numbers have one square modulo 2^i exactly when "
                             "they differ by a multiple of 2^(i−1) or add up to one.");
        std::vector<std::string> claims;
        // values[0] is the kept root before the lift, values[1] the one after, and the roots
        // modulo 2^i start at index 2. For c = 17 and i = 5, 1^2 is not 17 modulo 32, so 1 is
        // raised by 8 to 9, and the roots are 9, 7, 25 and 23.
        for (std::size_t r = 2; r < s.values.size(); ++r)
            claims.push_back(squares(s.values[r], s.c, M));
        console::explain("%s %s: %s.", s.values[0] == s.values[1] ? "Kept" : "Raised by 2^(i−2),",
                         num(s.values[1]).c_str(), joined(claims, ", ").c_str());
        break;
    }
    case step_kind::local: {
        const local_roots& r = *s.roots;
        if (r.count == 0) {
            console::explain("No x squares to %s modulo %s.", num(s.c).c_str(), power_text(p, s.k).c_str());
            break;
        }
        std::vector<std::string> claims;
        for (const mpz_class& root : r.base)
            claims.push_back(squares(root, s.c, s.q));
        // When m equals q, base lists the roots themselves. Otherwise it lists classes modulo the
        // smaller m: x^2 ≡ 98 (mod 343) has base 21 and 28 with m = 49, so the count is 2 · 343 /
        // 49 = 14.
        if (r.m == r.q)
            console::explain("The %s root%s modulo %s: %s.", num(r.count).c_str(), r.count == 1 ? "" : "s",
                             power_text(p, s.k).c_str(), joined(claims, ", ").c_str());
        else
            console::explain("Every x ≡ r (mod %s) for these r is a root modulo %s, %s of them: %s = %zu · %s, %s.",
                             num(r.m).c_str(), power_text(p, s.k).c_str(), num(r.count).c_str(), num(r.count).c_str(),
                             r.base.size(), num(r.q / r.m).c_str(), joined(claims, ", ").c_str());
        break;
    }
    // Nothing is said here: the joining of the local roots is told by the separate functions
    // registered in sqrt_mod_explained.
    case step_kind::combined:
        break;
    }
}

void combined(sqrt_mod_said&, const sqrt_mod_run& run, std::span<const local_roots> local, const mpz_class& K)
{
    std::vector<std::string> counts;
    for (const local_roots& r : local)
        counts.push_back(num(r.count));
    console::explain("One root modulo each prime power gives one root modulo %s and each root modulo %s comes",
                     num(run.n).c_str(), num(run.n).c_str());
    // With n = 1 there are no local counts, and the empty product is written 1.
    console::explain("from one such choice, so the count is the product: %s = %s.", num(K).c_str(),
                     counts.empty() ? "1" : joined(counts, " · ").c_str());
}

void count(sqrt_mod_said&, const sqrt_mod_run& run, const mpz_class& K)
{
    // Zero must be tested before the bound, which it also satisfies. Past LISTED_MAX the roots are
    // described through local_list, basis and joined_roots instead of one by one.
    if (K == 0)
        console::explain("No root: a has no square root modulo %s.", num(run.n).c_str());
    else if (K <= LISTED_MAX)
        console::explain("%s root%s, listed in increasing order, each checked by squaring it modulo %s.",
                         num(K).c_str(), K == 1 ? "" : "s", num(run.n).c_str());
    else
        console::explain("%s roots, more than %lu: the roots modulo each prime power, and how they combine.",
                         num(K).c_str(), LISTED_MAX);
}

void root(sqrt_mod_said&, const sqrt_mod_run& run, const mpz_class& x, bool first)
{
    std::vector<std::string> remainders;
    for (const local_roots& r : run.local)
        remainders.push_back(congruence(num(x), num(x % r.q), r.q));
    if (first)
        console::explain("Each root is the one number below %s with its remainders, roots modulo each power:",
                         num(run.n).c_str());
    // The square is recomputed from x here, so the verdict does not depend on how the root was
    // found. run.A is already reduced into [0, n), which lets a plain equality decide.
    const mpz_class square = x * x % run.n;
    // For n = 1 there are no remainders, and the separator is dropped along with them.
    if (square == run.A)
        console::explain("%s%s%s.", joined(remainders, ", ").c_str(), remainders.empty() ? "" : "; ",
                         squares(x, run.A, run.n).c_str());
    else
        console::explain("FAUX: %s, not %s.", squares(x, square, run.n).c_str(), num(run.A).c_str());
}

void no_root(sqrt_mod_said&, const local_roots& local)
{
    // One prime power without a root settles the matter, because reducing a root modulo n would
    // give a root modulo that power.
    console::explain("A root modulo n would be one modulo %s, where there is none (above).",
                     power_text(local.p, local.k).c_str());
}

void local_list(sqrt_mod_said& said, const sqrt_mod_run& run, const local_roots& r)
{
    std::vector<std::string> claims;
    // A is reduced modulo this prime power, as the claims are about q and not about n.
    for (const mpz_class& root : r.base)
        claims.push_back(squares(root, run.A % r.q, r.q));
    if (first(said, rule::listed))
        console::explain("x(q) is any of the roots modulo the prime power q found above:");
    console::explain("x(%s)%s: %s.", power_text(r.p, r.k).c_str(),
                     r.m == r.q ? "" : (", or any number congruent to one of them modulo " + num(r.m)).c_str(),
                     joined(claims, ", ").c_str());
}

void basis(sqrt_mod_said&, const sqrt_mod_run& run, const local_roots& r, const mpz_class& e)
{
    // For n = 15 and q = 3, e = 10: 10 ≡ 1 (mod 3) and 10 ≡ 0 (mod 5). When n is a single prime
    // power, n / q is 1 and the second claim holds for any e.
    console::explain("%s, %s.", congruence(num(e), "1", r.q).c_str(), congruence(num(e), "0", run.n / r.q).c_str());
}

void joined_roots(sqrt_mod_said&, const sqrt_mod_run& run)
{
    // With n = 15 and a = 4, e(3) = 10 and e(5) = 6; choosing x(3) = 1 and x(5) = 2 gives 10 + 12
    // = 22 ≡ 7, and 7^2 = 49 ≡ 4 (mod 15).
    console::explain("Modulo each prime power q only the term x(q) · e(q) ≡ x(q) remains: every choice of the x(q)");
    console::explain("gives one root modulo %s.", num(run.n).c_str());
}

} // namespace

// Bundles the functions above with the record of rules already stated. The result keeps a pointer
// to said, so said must outlive it, and one said should serve one run, or the long wordings will
// be missing from the next.
sqrt_mod_narration sqrt_mod_explained(sqrt_mod_said& said)
{
    // The initialisers are matched by position with the members of sqrt_mod_narration, so both
    // orders have to change together.
    return {
    &said, equation, factor_found, factorisation, probable, explain_step, combined, count, root, no_root, local_list, basis,
    joined_roots,
    };
}
