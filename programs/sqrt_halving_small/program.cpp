// sqrt_halving_small: a square root of 22 modulo the prime 89 by exponent
// halving, or of the user's a modulo the user's p.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_halving_small.h"

namespace {

using instance = sqrt_halving_small_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 22, 1, arith::PLAIN_FACTOR_MAX, "le nombre dont on cherche une racine carree"},
    console::field<instance>{"p", &instance::p, 89, 3, arith::PLAIN_MODULUS_MAX, "le module, un nombre premier egal a 1 modulo 4"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, sqrt_halving_small_check, run_sqrt_halving_small>(
    "sqrt_halving_small", console::program_kind::console, "p an odd prime, p ≡ 1 (mod 4), a < p", program_about);
