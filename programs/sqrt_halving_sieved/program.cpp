// sqrt_halving_sieved: the first prime from the 3501st on that is 1 modulo 256
// (36097), then a square root of 9961 modulo it by exponent halving; or the
// first such prime from the user's index on, and the user's a.
// Zero at start, filled once by the sieve.
#include "about.h"
#include "arith/arith.h"
#include "sqrt_halving_sieved.h"

namespace {

using instance = sqrt_halving_sieved_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 9961, 1, arith::PLAIN_FACTOR_MAX, "le nombre dont on cherche une racine carree"},
    console::field<instance>{"index", &instance::index, 3500, 0, SIEVE_LIMIT,
     "l'indice du premier nombre premier examine (2 est a l'indice 0)"},
};

// Zero at start, filled once by the sieve.
int prime_table[PRIME_TABLE_SIZE];

void run(const instance& x)
{
    run_sqrt_halving_sieved(prime_table, SIEVE_LIMIT, x.index, x.a);
}

} // namespace

const console::descriptor console::program = console::describe<fields, sqrt_halving_sieved_check, run>(
    "sqrt_halving_sieved", console::program_kind::console, "p is the first prime ≡ 1 (mod 256) from the one at `index` on (2 is at index 0; none past index 4197), a < p", program_about);
