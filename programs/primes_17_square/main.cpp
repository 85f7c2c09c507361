// primes_17_square: the odd primes below 100 modulo which 17 is a square.
#include "console.h"
#include "primes_17_square.h"

namespace {
constexpr int number = 17;
constexpr int sieve_limit = 100;

// Zero at start, filled once by the sieve.
constexpr int PRIME_TABLE_SIZE = 1000;
int prime_table[PRIME_TABLE_SIZE];
} // namespace

int main()
{
    run_primes_17_square(prime_table, number, sieve_limit);
    return closing_pause("primes_17_square");
}
