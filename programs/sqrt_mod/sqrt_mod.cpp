/*
 * Turns the typed a and n into a printed transcript of the square roots of a modulo n.
 * run_sqrt_mod evaluates both texts, factors n, and has the roots modulo each prime power found in
 * the order of the factors, with print_step writing each reported step in French as it arrives.
 * The local results then either combine into a full list of roots or, when there are too many,
 * appear per prime power with the numbers that join them. Narration is optional: each call to it
 * follows the printed line it explains, and a null pointer skips it.
 */
#include "sqrt_mod.h"

#include <string>
#include <variant>
#include <vector>

#include "console/transcript.h"

namespace {

using sqrt_mod::local_roots;
using sqrt_mod::step;
using sqrt_mod::step_kind;

// Returns the digits as an owned string, so a caller that passes its c_str() to print relies on
// the temporary lasting until the end of that full expression.
std::string decimal(const mpz_class& x)
{
    return x.get_str();
}

// "p^k", or "p" for k = 1.
std::string prime_power(const mpz_class& p, unsigned long k)
{
    return k == 1 ? decimal(p) : decimal(p) + "^" + std::to_string(k);
}

// "r1 r2 ..." of some values.
std::string listed(const std::vector<mpz_class>& values, std::size_t from = 0)
{
    // The separator depends on text being empty, not on i, so a list that starts at from > 0 gets
    // no leading blank.
    std::string text;
    for (std::size_t i = from; i < values.size(); ++i)
        text.append(text.empty() ? "" : " ").append(decimal(values[i]));
    return text;
}

// Requires a text that evaluates to an expression: std::get throws std::bad_variant_access if the
// result holds another alternative.
mpz_class value_of(const std::string& text)
{
    return std::get<bignum::expression>(bignum::evaluate(text)).value;
}

// The line of one step of the roots modulo a prime power. In the steps of
// the unit c' after an even power of p the unknown is y.
void print_step(const step& s)
{
    const std::string p = decimal(s.p);
    const std::string q = prime_power(s.p, s.k);
    // Under an even power of p the steps solve y^2 ≡ c', and x is p^(e/2)·y, so printing x there
    // would name the wrong number.
    const char* unknown = s.inner ? "y" : "x";
    switch (s.kind) {
    case step_kind::prime_power:
        // The value of q is added only for k > 1, where "p^k" does not already show it.
        console::print("\n\n Modulo %s%s : a = %s", q.c_str(), s.k == 1 ? "" : (" = " + decimal(s.q)).c_str(),
                       decimal(s.c).c_str());
        break;
    case step_kind::all_zero:
        console::print("\n  a = 0 : x multiple de %s", decimal(s.values[0]).c_str());
        break;
    case step_kind::odd_valuation:
        console::print("\n  a = %s^%ld * %s : puissance impaire de %s, aucune racine", p.c_str(), s.i,
                       decimal(s.values[0]).c_str(), p.c_str());
        break;
    case step_kind::even_valuation:
        // With c = 36 modulo 3^4, e = 2 and c' = 4: the line reads x = 3 * y, y^2 = 4 modulo 3^2.
        // Halving s.i is exact because this kind is reported for even e.
        console::print("\n  a = %s^%ld * %s : x = %s * y, y^2 = %s modulo %s", p.c_str(), s.i,
                       decimal(s.values[0]).c_str(), prime_power(s.p, static_cast<unsigned long>(s.i / 2)).c_str(),
                       decimal(s.values[0]).c_str(), prime_power(s.p, s.k - static_cast<unsigned long>(s.i)).c_str());
        break;
    case step_kind::legendre:
        console::print("\n  Legendre (%s/%s) = %d%s", decimal(s.values[0]).c_str(), p.c_str(), s.symbol,
                       s.symbol == 1 ? "" : " : pas de racine");
        break;
    case step_kind::power_root:
        console::print("\n  %s = 3 mod 4 : %s = %s^((%s+1)/4) = %s", p.c_str(), unknown, decimal(s.values[0]).c_str(),
                       p.c_str(), decimal(s.values[1]).c_str());
        break;
    case step_kind::atkin:
        // The value t is printed as i because it is a square root of −1 modulo p. For c = 10 and p
        // = 13: b = 7, t = 5 with 5^2 ≡ −1, and r = 10·7·4 ≡ 7, whose square 49 is 10 modulo 13.
        console::print("\n  %s = 5 mod 8, Atkin : b = %s  i = %s  %s = %s", p.c_str(), decimal(s.values[1]).c_str(),
                       decimal(s.values[2]).c_str(), unknown, decimal(s.values[3]).c_str());
        break;
    case step_kind::split:
        console::print("\n  Tonelli-Shanks : h = %s   j= %ld q= %s", decimal(s.values[0]).c_str(), s.j,
                       decimal(s.values[1]).c_str());
        break;
    case step_kind::pass:
        // Only the first three values are read, since the fourth, b, is absent from the first
        // pass.
        console::print("\n   j= %ld  z= %s  w= %s  v= %s", s.j, decimal(s.values[0]).c_str(),
                       decimal(s.values[1]).c_str(), decimal(s.values[2]).c_str());
        break;
    case step_kind::prime_root:
        console::print("\n  modulo %s : %s = %s", p.c_str(), unknown, listed(s.values).c_str());
        break;
    case step_kind::hensel:
        // Values 0 to 2 belong to one root and 3 to 5 to the other; 2 and 5 are the lifted roots.
        console::print("\n  Hensel modulo %s^%ld : %s = %s %s", p.c_str(), s.i, unknown, decimal(s.values[2]).c_str(),
                       decimal(s.values[5]).c_str());
        break;
    case step_kind::two_small:
        if (s.values.empty())
            console::print("\n  modulo %s : aucune racine impaire", prime_power(s.p, static_cast<unsigned long>(s.i)).c_str());
        else
            console::print("\n  modulo %s : %s = %s", prime_power(s.p, static_cast<unsigned long>(s.i)).c_str(), unknown,
                           listed(s.values).c_str());
        break;
    case step_kind::two_lift:
        // Starts at index 2 to pass over the old and the kept x and print the four roots.
        console::print("\n  modulo 2^%ld : %s = %s", s.i, unknown, listed(s.values, 2).c_str());
        break;
    case step_kind::local: {
        // A step of this kind must carry a non-null roots pointer, although the field defaults to
        // null.
        const local_roots& r = *s.roots;
        // Three forms: no root, roots listed outright when m = q, or classes modulo a smaller m.
        // For x^2 ≡ 0 modulo 3^3, base is {0}, m = 9 and count = 27 / 9 = 3, printed as 3 roots x
        // = 0 modulo 9.
        if (r.count == 0)
            console::print("\n  Aucune racine modulo %s", q.c_str());
        else if (r.m == r.q)
            console::print("\n  %s racine%s modulo %s : x = %s", decimal(r.count).c_str(), r.count == 1 ? "" : "s",
                           q.c_str(), listed(r.base).c_str());
        else
            console::print("\n  %s racine%s modulo %s : x = %s modulo %s", decimal(r.count).c_str(),
                           r.count == 1 ? "" : "s", q.c_str(), listed(r.base).c_str(), decimal(r.m).c_str());
        break;
    }
    // Prints nothing because run_sqrt_mod writes the line with the product of the counts itself.
    case step_kind::combined:
        break;
    }
}

const char* method_name(bignum::method how)
{
    switch (how) {
    case bignum::method::given:
        return "ecrit";
    case bignum::method::trial_division:
        return "division";
    case bignum::method::rho:
        return "rho de Pollard-Brent";
    case bignum::method::ecm:
        return "courbes elliptiques";
    case bignum::method::power:
        return "puissance parfaite";
    }
    return "";
}

// Gives an empty text when there are no factors; the caller puts "1" in its place.
std::string factorisation_text(const bignum::factorisation& found)
{
    std::string text;
    for (const bignum::prime_power& f : found.factors)
        text.append(text.empty() ? "" : " * ").append(prime_power(f.p, f.k));
    return text;
}

// The roots modulo one prime power when the roots modulo n are not listed,
// each checked by squaring it modulo that power.
void print_local_list(const sqrt_mod_run& run, const local_roots& r, const sqrt_mod_narration* narration)
{
    const std::string q = prime_power(r.p, r.k);
    console::print("\n  modulo %s : x = %s", q.c_str(), listed(r.base).c_str());
    if (r.m != r.q)
        console::print(" modulo %s", decimal(r.m).c_str());
    // Tests one representative of each class modulo m. The sign of x·x − A does not matter, as
    // only a zero remainder is asked for, and one failure marks the whole list.
    for (const mpz_class& x : r.base)
        if ((x * x - run.A) % r.q != 0) {
            console::print(" FAUX");
            break;
        }
    if (narration != nullptr)
        narration->local_list(*narration->said, run, r);
}

// Why a has no root modulo the prime power of r: an odd power of p in a, a
// Legendre symbol −1, or an odd part that is not 1 modulo 4 or 8.
std::string why_none(const local_roots& r, const mpz_class& A)
{
    // Meant for r.count == 0. Then c is not zero, because 0 always has the root 0, so the
    // valuation e is defined and below k.
    const mpz_class c = A % r.q;
    mpz_class unit;
    const unsigned long e = mpz_remove(unit.get_mpz_t(), c.get_mpz_t(), r.p.get_mpz_t());
    const std::string p = decimal(r.p);
    // The parity of e is tested first: the Legendre symbol and the rules modulo 4 and 8 apply to
    // the unit only once an even power of p has been taken out.
    if (e % 2 == 1)
        return "puissance impaire " + p + "^" + std::to_string(e) + " dans a";
    if (r.p != 2)
        return "Legendre (" + decimal(unit % r.p) + "/" + p + ") = -1";
    const unsigned long eighth = mpz_fdiv_ui(unit.get_mpz_t(), 8);
    const std::string odd_part = e == 0 ? "a = " : "a' = ";
    // For p = 2 the unit has k − e bits left. With c = 12 modulo 2^4, e = 2 and the unit is 3, so
    // the text says a' = 3 mod 4. With one bit left any odd unit has a root, so that case does not
    // arise here.
    return r.k - e == 2 ? odd_part + std::to_string(eighth % 4) + " mod 4, pas 1"
                        : odd_part + std::to_string(eighth) + " mod 8, pas 1";
}

} // namespace

void run_sqrt_mod(const sqrt_mod_instance& instance, const sqrt_mod_narration* narration)
{
    // Kept as a whole expression, not just its value, because the factors found in its written
    // form are handed to the factoring below.
    const bignum::expression n_written = std::get<bignum::expression>(bignum::evaluate(instance.n));
    sqrt_mod_run run;
    run.a = value_of(instance.a);
    run.n = n_written.value;
    // mpz_mod gives a remainder in [0, n) even for negative a, as −7 modulo 9 gives 2, where the %
    // operator would keep the sign. n must not be zero.
    mpz_mod(run.A.get_mpz_t(), run.a.get_mpz_t(), run.n.get_mpz_t());
    console::print("\n Equation x^2 = %s modulo %s", decimal(run.A).c_str(), decimal(run.n).c_str());
    if (narration != nullptr)
        narration->equation(*narration->said, run);

    // The check has factored n within the effort; this run does the same
    // work, with room for a busier machine.
    const bignum::factorisation found =
        bignum::factor(n_written.factors, bignum::effort{2 * FACTORING_EFFORT.seconds}, [&](const bignum::factor_step& s) {
            // Factors already visible in the written n need no line of their own; they still
            // appear in the factorisation.
            if (s.how == bignum::method::given)
                return;
            console::print("\n Facteur %s de %s (%s)", decimal(s.factor).c_str(), decimal(s.of).c_str(), method_name(s.how));
            if (narration != nullptr)
                narration->factor_found(*narration->said, s);
        });
    // The method needs every prime power of n, so a remaining unfactored part ends the run before
    // any root is sought.
    if (found.unfactored) {
        console::print("\n Partie non factorisee : %s", decimal(*found.unfactored).c_str());
        return;
    }
    // For n = 1 there are no factors, and the empty product is written as 1.
    console::print("\n %s = %s", decimal(run.n).c_str(), found.factors.empty() ? "1" : factorisation_text(found).c_str());
    if (narration != nullptr)
        narration->factorisation(*narration->said, run, found);
    for (const bignum::prime_power& f : found.factors)
        if (f.certainty == bignum::primality::probable_prime) {
            console::print("\n %s : premier probable (BPSW)", decimal(f.p).c_str());
            if (narration != nullptr)
                narration->probable(*narration->said, f.p);
        }

    std::vector<local_roots> local;
    for (const bignum::prime_power& f : found.factors)
        local.push_back(sqrt_mod::roots_modulo_prime_power(run.A, f.p, f.k, [&](const step& s) {
            print_step(s);
            if (narration != nullptr)
                narration->step(*narration->said, s);
        }));

    // run.local is a span over this vector, so it is set only after the last push_back; growing
    // local later could leave it dangling.
    run.local = local;
    const mpz_class K = sqrt_mod::count(local);
    std::string product;
    for (const local_roots& r : local)
        product.append(product.empty() ? "" : " * ").append(decimal(r.count));
    console::print("\n\n Restes chinois : K = %s = %s", local.empty() ? "1" : product.c_str(), decimal(K).c_str());
    if (narration != nullptr)
        narration->combined(*narration->said, run, local, K);

    console::print("\n Nombre de racines carrees de %s modulo %s : %s", decimal(run.A).c_str(), decimal(run.n).c_str(),
                   decimal(K).c_str());
    if (narration != nullptr)
        narration->count(*narration->said, run, K);
    if (K == 0) {
        // K is a product, so K = 0 means some count is 0, and the first such prime power is enough
        // to prove that there is no root.
        for (const local_roots& r : local)
            if (r.count == 0) {
                console::print("\n Aucune racine modulo %s : %s", prime_power(r.p, r.k).c_str(), why_none(r, run.A).c_str());
                if (narration != nullptr)
                    narration->no_root(*narration->said, r);
                break;
            }
        return;
    }
    // combine builds all the roots in memory, so the limit is tested before it is called.
    if (K <= LISTED_MAX) {
        bool first = true;
        for (const mpz_class& x : sqrt_mod::combine(local)) {
            console::print("\n  x = %s", decimal(x).c_str());
            if ((x * x - run.A) % run.n != 0)
                console::print(" FAUX");
            if (narration != nullptr)
                narration->root(*narration->said, run, x, first);
            first = false;
        }
        return;
    }
    for (const local_roots& r : local)
        print_local_list(run, r, narration);
    for (const local_roots& r : local) {
        // e ≡ 1 (mod q), e ≡ 0 modulo the other prime powers.
        const mpz_class others = run.n / r.q;
        mpz_class inverse;
        // The inverse exists because n / q and q are coprime. The reduced operand is wrapped in
        // mpz_class since an expression has no get_mpz_t.
        mpz_invert(inverse.get_mpz_t(), mpz_class(others % r.q).get_mpz_t(), r.q.get_mpz_t());
        // For n = 45 and q = 9: others = 5, its inverse modulo 9 is 2, and e = 10. For q = 5, e =
        // 9·4 = 36. Local roots 2 and 3 then join as 2·10 + 3·36 = 128 ≡ 38, which is 2 modulo 9
        // and 3 modulo 5.
        const mpz_class e = others * inverse % run.n;
        console::print("\n  e(%s) = %s", prime_power(r.p, r.k).c_str(), decimal(e).c_str());
        if (narration != nullptr)
            narration->basis(*narration->said, run, r, e);
    }
    console::print("\n  x = somme des x(q) * e(q) modulo %s", decimal(run.n).c_str());
    if (narration != nullptr)
        narration->joined(*narration->said, run);
}
