// sqrt_halving_sieved: the first prime from the 3501st on that is 1 modulo 256
// (36097), then a square root of 9961 modulo it by exponent halving; or the
// first such prime from the user's index on, and the user's a.
// Zero at start, filled once by the sieve.
#include <string>

#include "about.h"
#include "arith/arith.h"
#include "sqrt_halving_sieved.h"

namespace {

using instance = sqrt_halving_sieved_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 9961, 1, arith::PLAIN_FACTOR_MAX, "le nombre dont on cherche une racine carree",
         "the number whose square root is sought"},
    console::field<instance>{"index", &instance::index, 3500, 0, SIEVE_LIMIT,
     "l'indice du premier nombre premier examine (2 est a l'indice 0)",
     "the index of the first prime examined (2 is at index 0)"},
};

// Zero at start, filled once by the sieve.
int prime_table[PRIME_TABLE_SIZE];

void run(const instance& x)
{
    run_sqrt_halving_sieved(prime_table, SIEVE_LIMIT, x.index, x.a);
}

// The instance: a, then the index from which the prime is chosen (9961 and
// 3500 compiled in). Every prime the choice can give is 1 mod 256, so odd and
// 1 mod 4 as the halving needs. 1 <= a < p, the prime chosen, as in
// sqrt_tonelli: the self-check compares r^2 mod p with a itself, and a = 0 is
// a square that the criterion calls a non-residue. An index past the last
// prime that is 1 mod 256 (39937, at index 4197) chooses none, and
// the transcript says so.
console::objection<instance> check(const instance& x)
{
    // The prime that the run will choose, by the same sieve and the same choice
    // in a table of the check's own: arith::sieve_primes fills a fresh table once.
    static int table[PRIME_TABLE_SIZE];
    static bool sieved = false;
    if (!sieved) {
        arith::sieve_primes(table, SIEVE_LIMIT);
        sieved = true;
    }
    const int a = x.a;
    const int p = choose_prime(table, x.index);
    if (p != 0 && a >= p)
        return {&instance::a, "doit etre inferieur au premier choisi, " + std::to_string(p)};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run>(
    "sqrt_halving_sieved", console::program_kind::console, "p is the first prime ≡ 1 (mod 256) from the one at `index` on (2 is at index 0; none past index 4197), a < p", program_about);
