// The odd primes up to a limit modulo which a number is a square, by Euler's
// criterion over a sieved table.
#pragma once

#include <span>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct primes_17_square_instance {
    int a;
    int limit;
};

// The size of this program's prime table: the sieve reaches PRIME_TABLE_SIZE - 1.
constexpr int PRIME_TABLE_SIZE = 1000;

// Sieves the fresh (zeroed) table up to limit and prints
// "\n\n  <number> est un carré pour p = " (é in UTF-8), then "%d " for each
// prime p >= 3 of the list with number^((p-1)/2) = 1 mod p. A limit beyond the
// table (above table.size() - 1) prints
// "\n\n limite %d : le tableau n'a que %zu entrees " instead and writes nothing.
// The arithmetic stays within 32 bits for 0 <= number <= 46340 and limit <= 46341.
void run_primes_17_square(std::span<int> table, int number, int limit);

// The instance: a, then limit (17 and 100 compiled in). The sieve's limit is
// at most PRIME_TABLE_SIZE - 1; a limit below 3 leaves no odd prime to list.
// arith::mod_pow squares a unreduced, which is exact up to arith::PLAIN_FACTOR_MAX, but that
// first square costs a*a / p subtractions for each prime p, about 1.7 a*a in
// all for limit 999. a <= 22000 keeps that to 8e8 subtractions: 0.3 s,
// natively and in a browser (where 30000 took 2 s).
constexpr int PRIMES_A_MAX = 22000;
