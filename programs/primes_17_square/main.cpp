// primes_17_square: the odd primes below 100 modulo which 17 is a square, or
// those up to the user's limit modulo which the user's a is a square.
#include "arguments.h"
#include "console.h"
#include "primes_17_square.h"

namespace {
// Zero at start, filled once by the sieve.
int prime_table[PRIME_TABLE_SIZE];
} // namespace

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("primes_17_square", argc, argv, primes_17_square_parameters,
                                     instance, primes_17_square_check);
    if (status >= 0)
        return status;
    run_primes_17_square(prime_table, instance[0], instance[1]);
    return closing_pause("primes_17_square");
}
