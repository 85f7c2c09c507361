// sqrt_pow2: the four square roots of 57 modulo 2^4, 2^5, ..., 2^15, or of the
// user's a modulo 2^4, ..., 2^k.
#include <limits>

#include "about.h"
#include "sqrt_pow2.h"

namespace {

using instance = sqrt_pow2_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 57, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
     "le nombre dont on cherche les racines carrees, egal a 1 modulo 8"},
    console::field<instance>{"k", &instance::k, 15, 4, LAST_EXPONENT_MAX, "l'exposant du dernier module 2^k"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, sqrt_pow2_check, run_sqrt_pow2>(
    "sqrt_pow2", console::program_kind::console, "a ≡ 1 (mod 8); roots modulo 2^4 … 2^k", program_about);
