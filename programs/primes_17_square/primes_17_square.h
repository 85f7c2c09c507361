// The odd primes up to a limit modulo which a number is a square, by Euler's
// criterion over a sieved table.
#pragma once

#include <cstddef>
#include <span>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct primes_17_square_instance {
    int a;
    int limit;
};

// The size of this program's prime table: the sieve reaches PRIME_TABLE_SIZE - 1.
constexpr int PRIME_TABLE_SIZE = 1000;

// The list as it is printed, for whoever follows the program: the sieved
// table (its odd primes from index 1 on, up to the first zero entry), the
// number and limit, the primes examined and listed, the first listed (or 0).
struct primes_list {
    std::span<const int> table;
    int number;
    int limit;
    int examined;
    int listed;
    int first_listed;
};

// What the listing tells, with the context it was given: a limit beyond the
// table, or the list once printed.
struct primes_report {
    void* context;
    void (*beyond_table)(void* context, int limit, std::size_t size);
    void (*listed)(void* context, const primes_list& list);
};

// Sieves the fresh (zeroed) table up to limit and prints
// "\n\n  <number> est un carré pour p = " (é in UTF-8), then "%d " for each
// prime p >= 3 of the list with number^((p-1)/2) = 1 mod p. A limit beyond the
// table (above table.size() - 1) prints
// "\n\n limite %d : le tableau n'a que %zu entrees " instead and writes nothing.
// The arithmetic stays within 32 bits for 0 <= number <= 46340 and limit <= 46341.
// Each step goes to report, when one is given.
void list_primes(std::span<int> table, int number, int limit, const primes_report* report);

// The listing as the program runs it: told under --explain
// (programs/primes_17_square/narration.cpp).
void run_primes_17_square(std::span<int> table, int number, int limit);

// The instance: a, then limit (17 and 100 compiled in). The sieve's limit is
// at most PRIME_TABLE_SIZE - 1; a limit below 3 leaves no odd prime to list.
// arith::mod_pow squares a unreduced, which is exact up to arith::PLAIN_FACTOR_MAX, but that
// first square costs a*a / p subtractions for each prime p, about 1.7 a*a in
// all for limit 999. a <= 22000 keeps that to 8e8 subtractions: 0.3 s,
// natively and in a browser (where 30000 took 2 s).
constexpr int PRIMES_A_MAX = 22000;
