// sqrt_pow2: the four square roots of 57 modulo 2^4, 2^5, ..., 2^15, or of the
// user's a modulo 2^4, ..., 2^k.
#include <limits>

#include "about.h"
#include "sqrt_pow2.h"

namespace {

using instance = sqrt_pow2_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 57, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
     "le nombre dont on cherche les racines carrees, egal a 1 modulo 8",
     "the number whose square roots are sought, congruent to 1 modulo 8"},
    console::field<instance>{"k", &instance::k, 15, 4, LAST_EXPONENT_MAX, "l'exposant du dernier module 2^k",
         "the exponent of the last modulus 2^k"},
};

// The instance: a, then the last exponent k (57 and 15 compiled in), from the
// first lifted power 2^4 to 2^LAST_EXPONENT_MAX. Any int a whose remainder
// modulo 8 is 1: an odd square is 1 mod 8, the lifting starts from the root
// 1 of x^2 = a mod 8, and no other a has the four roots x, x + m, m - x,
// 2m - x that the program lists (an even a has roots of another form, an
// odd one not 1 mod 8 none). A negative a is fine: -7 has 2-adic roots.
console::objection<instance> check(const instance& x)
{
    // The remainder of a negative a is negative or zero: -7 % 8 = -7.
    const int remainder = x.a % 8;
    if (remainder != 1 && remainder != -7)
        return {&instance::a, "doit etre egal a 1 modulo 8"};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run_sqrt_pow2>(
    "sqrt_pow2", console::program_kind::console, "a ≡ 1 (mod 8); roots modulo 2^4 … 2^k", program_about);
