// sqrt_halving_large: a square root of 9964 modulo the prime 57649 by exponent
// halving, with overflow-guarded powers and products; or of the user's a
// modulo the user's p.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_halving_large.h"

namespace {

using instance = sqrt_halving_large_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 9964, 1, arith::GUARDED_MODULUS_MAX, "le nombre dont on cherche une racine carree"},
    console::field<instance>{"p", &instance::p, 57649, 3, arith::GUARDED_MODULUS_MAX, "le module, un nombre premier egal a 1 modulo 4"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, sqrt_halving_large_check, run_sqrt_halving_large>(
    "sqrt_halving_large", console::program_kind::console, "p an odd prime, p ≡ 1 (mod 4), a < p", program_about);
