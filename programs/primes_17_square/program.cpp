// primes_17_square: the odd primes below 100 modulo which 17 is a square, or
// those up to the user's limit modulo which the user's a is a square.
// Zero at start, filled once by the sieve.
#include "about.h"
#include "primes_17_square.h"

namespace {

using instance = primes_17_square_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 17, 0, PRIMES_A_MAX, "le nombre dont on cherche les modules ou il est un carre",
         "the number tested for being a square modulo each prime"},
    console::field<instance>{"limit", &instance::limit, 100, 0, PRIME_TABLE_SIZE - 1, "la borne des nombres premiers p examines",
         "the bound of the primes p examined"},
};

// Zero at start, filled once by the sieve.
int prime_table[PRIME_TABLE_SIZE];

void run(const instance& x)
{
    run_primes_17_square(prime_table, x.a, x.limit);
}

} // namespace

const console::descriptor console::program = console::describe<fields, console::no_conditions<instance>, run>(
    "primes_17_square", console::program_kind::console, "none beyond the ranges", program_about);
