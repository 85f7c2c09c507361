// sqrt_tonelli: a square root of 9961 modulo the prime 36097 by Tonelli-Shanks,
// or of the user's a modulo the user's p.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_tonelli.h"

namespace {

using instance = sqrt_tonelli_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 9961, 1, arith::PLAIN_FACTOR_MAX,
                             "le nombre dont on cherche une racine carree",
                             "the number whose square root is sought"},
    console::field<instance>{"p", &instance::p, 36097, 3, arith::PLAIN_MODULUS_MAX,
                             "le module, un nombre premier impair",
                             "the modulus, an odd prime"},
};

// The conditions: p is an odd prime up to arith::PLAIN_MODULUS_MAX, so that every product of two residues is a plain int
// product. 1 <= a < p: the self-check compares v^2 mod p with a itself, and
// arith::mod_pow squares a unreduced (a larger a would cost a*a / p subtractions);
// a = 0 is a square that Euler's criterion calls a non-residue. A
// non-residue a is answered by " a n'est pas un carre ". The slowest accepted
// instance takes a few milliseconds.
console::objection<instance> check(const instance& x)
{
    if (!arith::is_odd_prime(x.p))
        return {&instance::p, "doit etre un nombre premier impair"};
    if (x.a >= x.p)
        return {&instance::a, "doit etre inferieur a p"};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run_sqrt_tonelli>(
    "sqrt_tonelli", console::program_kind::console, "p an odd prime, a < p", program_about);
