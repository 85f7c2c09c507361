// sqrt_halving_small: a square root of 22 modulo the prime 89 by exponent halving.
#include "console.h"
#include "sqrt_halving_small.h"

namespace {
constexpr int prime = 89;
constexpr int number = 22;
} // namespace

int main()
{
    run_sqrt_halving_small(prime, number);
    return closing_pause("sqrt_halving_small");
}
