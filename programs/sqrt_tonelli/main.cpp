// sqrt_tonelli: a square root of 9961 modulo the prime 36097 by Tonelli-Shanks.
#include "console.h"
#include "sqrt_tonelli.h"

namespace {
constexpr int prime = 36097;
constexpr int number = 9961;
} // namespace

int main()
{
    run_sqrt_tonelli(prime, number);
    return closing_pause("sqrt_tonelli");
}
