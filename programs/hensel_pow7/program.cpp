// hensel_pow7: the two square roots of 2 modulo 7 lifted to 7^2, ..., 7^8, or
// those of the user's n modulo the user's p lifted to p^k.
#include "about.h"
#include "arith/arith.h"
#include "hensel_pow7.h"

namespace {

using instance = hensel_pow7_instance;
constexpr std::array fields{
    console::field<instance>{"n", &instance::n, 2, 1, arith::PLAIN_FACTOR_MAX - 1, "le nombre dont on cherche les racines carrees"},
    console::field<instance>{"p", &instance::p, 7, 3, arith::PLAIN_FACTOR_MAX, "le nombre premier impair dont on prend les puissances"},
    console::field<instance>{"k", &instance::k, 8, 2, LAST_EXPONENT_MAX, "l'exposant de la derniere puissance p^k"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, hensel_pow7_check, run_hensel_pow7>(
    "hensel_pow7", console::program_kind::console, "p an odd prime, n < p a nonzero square modulo p, p^k ≤ 2^31 − 1", program_about);
