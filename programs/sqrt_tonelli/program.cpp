// sqrt_tonelli: a square root of 9961 modulo the prime 36097 by Tonelli-Shanks,
// or of the user's a modulo the user's p.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_tonelli.h"

namespace {

using instance = sqrt_tonelli_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 9961, 1, arith::PLAIN_FACTOR_MAX,
                             "le nombre dont on cherche une racine carree"},
    console::field<instance>{"p", &instance::p, 36097, 3, arith::PLAIN_MODULUS_MAX,
                             "le module, un nombre premier impair"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, sqrt_tonelli_check, run_sqrt_tonelli>(
    "sqrt_tonelli", console::program_kind::console, "p an odd prime, a < p", program_about);
