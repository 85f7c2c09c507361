// sqrt_halving_large: a square root of 9964 modulo the prime 57649 by exponent
// halving, with overflow-guarded powers and products; or of the user's a
// modulo the user's p.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_halving_large.h"

namespace {

using instance = sqrt_halving_large_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 9964, 1, arith::GUARDED_MODULUS_MAX, "le nombre dont on cherche une racine carree",
         "the number whose square root is sought"},
    console::field<instance>{"p", &instance::p, 57649, 3, arith::GUARDED_MODULUS_MAX, "le module, un nombre premier egal a 1 modulo 4",
         "the modulus, a prime congruent to 1 modulo 4"},
};

// The instance: a, then p (9964 and 57649 compiled in). p is an odd prime up
// to arith::GUARDED_MODULUS_MAX, the guarded routines' bound, and p = 1 mod 4, as in
// sqrt_halving_small. 1 <= a < p, as there: the self-check compares r^2 mod p
// with a itself, and a = 0 is a square that the criterion calls a
// non-residue. A non-residue a is answered by " a n'est pas un carre ".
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

const console::descriptor console::program = console::describe<fields, check, run_sqrt_halving_large>(
    "sqrt_halving_large", console::program_kind::console, "p an odd prime, p ≡ 1 (mod 4), a < p", program_about);
