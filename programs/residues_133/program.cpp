// residues_133: the units and the 27 quadratic residues modulo 133 = 7 x 19,
// or modulo the user's n = p q, the residues counted and checked, then squared.
#include <string>

#include "about.h"
#include "arith/arith.h"
#include "residues_133.h"

namespace {

using instance = residues_133_instance;
// The numbers after the member pointer are the default 133 and the bounds 15 and RESIDUES_N_MAX;
// 15 = 3 · 5 is the least product of two distinct odd primes.
constexpr std::array fields{
    console::field<instance>{"n", &instance::n, 133, 15, RESIDUES_N_MAX, "le module, produit de deux nombres premiers impairs distincts",
         "the modulus, a product of two distinct odd primes"},
};

int squares[UNITS_MAX];
int fourth_powers[UNITS_MAX];

void run(const instance& x)
{
    const int p = arith::smallest_prime_factor(x.n);
    run_residues_133(p, x.n / p, x.n, squares, fourth_powers);
}

console::objection<instance> check(const instance& x)
{
    const int n = x.n;
    const int p = arith::smallest_prime_factor(n);
    const int q = n / p;
    // p is the least prime factor, so only 2 has to be excluded for it. A prime n gives q = 1 and
    // a square such as 49 gives q = p = 7, both caught by q <= p; 45 gives p = 3, q = 15, which
    // fails the primality test.
    if (p == 2 || q <= p || !arith::is_odd_prime(q))
        return {&instance::n, "doit etre le produit de deux nombres premiers impairs distincts"};
    // The product is the unit count only because p and q are now known to be distinct primes. The
    // range of n does not replace this test: 1363 = 29 · 47 is below 1497 but has 28 · 46 = 1288
    // units.
    if ((p - 1) * (q - 1) > UNITS_MAX)
        return {&instance::n, "a plus de " + std::to_string(UNITS_MAX) + " unites, plus que les tableaux n'en tiennent"};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run>(
    "residues_133", console::program_kind::console, "n = p q with p, q distinct odd primes, and at most 1000 units (p − 1)(q − 1)", program_about);
