// Trial division of the odd n of a range that have a square root of 15 and no
// factor 3 or 5, by the primes modulo which 15 is a square: p mod 60 in
// {1, 7, 11, 17, 43, 49, 53, 59}.
#pragma once

#include <cstdint>
#include <span>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct qr_trial_division_instance {
    int first;
    int last;
};

// The size of the program's prime table (its main owns it), which bounds
// the range: see QR_N_MAX.
constexpr int PRIME_TABLE_SIZE = 1000;

// The mark of a prime entry to be tried as a divisor.
constexpr int CANDIDATE = -1;

extern const int qr15_residues[8];

// Whether 15 has a square root modulo n is arith::smallest_square_root(15, n),
// up to n - 1 exact 64-bit squares and remainders, about 2 ns each, so a
// range costs at most the sum of its n. QR_WORK_MAX bounds that sum: the
// costliest accepted run, the 501 odd n from 996999, takes 0.93 s.
constexpr std::int64_t QR_WORK_MAX = 500000000;

// What becomes of one odd n of the range: no square root of 15 modulo n, a
// root but a factor 3 or 5 (no line for either), or its line with a divisor
// found or the verdict prime.
enum class qr_outcome { no_root, factor_3_or_5, divided, prime };

// One odd n as the division meets it, for whoever follows the program: its
// outcome, its least square root of 15 (or -1), and for a printed line the
// sieve's limit floor(sqrt(n)) + 1, the trial divisors marked CANDIDATE in
// table below it, their number and the divisor found (0 for a prime).
struct qr_number {
    int n;
    qr_outcome outcome;
    int root;
    int limit;
    int candidates;
    int divisor;
    std::span<const int> table;
};

// What the division tells, with the context it was given: each odd n of the
// range, then the range's end, with whether any line was printed.
struct qr_report {
    void* context;
    void (*number)(void* context, const qr_number& step);
    void (*end)(void* context, int first, int last, bool printed);
};

// One line for each odd n from first (odd) to last that passes both filters:
// the trial-divisor count, then the smallest prime factor or the verdict
// prime. For each n the table is sieved in place up to floor(sqrt(n)) + 1
// (entry p = p for a prime p), then its trial divisors are marked CANDIDATE;
// they must fit it: last < (table.size() - 1)^2. Each n and the end go to
// report, when one is given.
void trial_division(std::span<int> table, int first, int last, const qr_report* report);

// The division as the program runs it: told under --explain
// (programs/qr_trial_division/narration.cpp).
void run_qr_trial_division(std::span<int> table, int first, int last);

// With PRIME_TABLE_SIZE entries, the sieve's limit floor(sqrt(n)) + 1 is at
// most PRIME_TABLE_SIZE - 1 below 999^2.
constexpr int QR_N_MAX = (PRIME_TABLE_SIZE - 1) * (PRIME_TABLE_SIZE - 1) - 1;
