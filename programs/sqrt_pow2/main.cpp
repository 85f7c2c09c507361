// sqrt_pow2: the four square roots of 57 modulo 2^4, 2^5, ..., 2^15.
#include "console.h"
#include "sqrt_pow2.h"

namespace {
constexpr int number = 57;
constexpr int last_exponent = 15;
} // namespace

int main()
{
    run_sqrt_pow2(number, last_exponent);
    return closing_pause("sqrt_pow2");
}
