// sqrt_halving_sieved: the first prime from the 3501st on that is 1 modulo 256
// (36097), then a square root of 9961 modulo it by exponent halving.
#include "console.h"
#include "sqrt_halving_sieved.h"

namespace {
constexpr int sieve_limit = 40000;
constexpr int start_index = 3500;
constexpr int number = 9961;

// Indexes 0 .. sieve_limit; zero at start, filled once by the sieve.
constexpr int PRIME_TABLE_SIZE = sieve_limit + 1;
int prime_table[PRIME_TABLE_SIZE];
} // namespace

int main()
{
    run_sqrt_halving_sieved(prime_table, sieve_limit, start_index, number);
    return closing_pause("sqrt_halving_sieved");
}
