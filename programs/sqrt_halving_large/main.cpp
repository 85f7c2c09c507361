// sqrt_halving_large: a square root of 9964 modulo the prime 57649 by exponent
// halving, with overflow-guarded powers and products.
#include "console.h"
#include "sqrt_halving_large.h"

namespace {
constexpr int prime = 57649;
constexpr int number = 9964;
} // namespace

int main()
{
    run_sqrt_halving_large(prime, number);
    return closing_pause("sqrt_halving_large");
}
