// sqrt_halving_sieved: the first prime from the 3501st on that is 1 modulo 256
// (36097), then a square root of 9961 modulo it by exponent halving; or the
// first such prime from the user's index on, and the user's a.
#include "arguments.h"
#include "console.h"
#include "sqrt_halving_sieved.h"

namespace {
// Zero at start, filled once by the sieve.
int prime_table[PRIME_TABLE_SIZE];
} // namespace

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("sqrt_halving_sieved", argc, argv, sqrt_halving_sieved_parameters,
                                     instance, sqrt_halving_sieved_check);
    if (status >= 0)
        return status;
    run_sqrt_halving_sieved(prime_table, SIEVE_LIMIT, instance[1], instance[0]);
    return closing_pause("sqrt_halving_sieved");
}
