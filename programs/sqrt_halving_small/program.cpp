// sqrt_halving_small: a square root of 22 modulo the prime 89 by exponent
// halving, or of the user's a modulo the user's p.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_halving_small.h"

namespace {

using instance = sqrt_halving_small_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 22, 1, arith::PLAIN_FACTOR_MAX, "le nombre dont on cherche une racine carree",
         "the number whose square root is sought"},
    console::field<instance>{"p", &instance::p, 89, 3, arith::PLAIN_MODULUS_MAX, "le module, un nombre premier egal a 1 modulo 4",
         "the modulus, a prime congruent to 1 modulo 4"},
};

// The instance: a, then p (22 and 89 compiled in). p is an odd prime up to
// arith::PLAIN_MODULUS_MAX, so that every product of two residues is a plain int
// product, and p = 1 mod 4, so that the start exponent (p-1)/2 of a is even
// and its first halving exact (the method has no answer for p = 3 mod 4, only
// a broken identity and a false root). 1 <= a < p, as in
// sqrt_tonelli: the self-check compares r^2 mod p with a itself, and a = 0 is
// a square that the criterion calls a non-residue. A non-residue a is
// answered by " a n'est pas un carre ".
console::objection<instance> check(const instance& x)
{
    const int a = x.a;
    const int p = x.p;
    if (!arith::is_odd_prime(p))
        return {&instance::p, "doit etre un nombre premier impair"};
    if (p % 4 != 1)
        return {&instance::p, "doit etre egal a 1 modulo 4"};
    if (a >= p)
        return {&instance::a, "doit etre inferieur a p"};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run_sqrt_halving_small>(
    "sqrt_halving_small", console::program_kind::console, "p an odd prime, p ≡ 1 (mod 4), a < p", program_about);
