// Trial division of the odd n of a range that have a square root of 15 and no
// factor 3 or 5, by the primes modulo which 15 is a square: p mod 60 in
// {1, 7, 11, 17, 43, 49, 53, 59}.
#pragma once

#include <span>

// The mark of a prime entry to be tried as a divisor.
constexpr int CANDIDATE = -1;

extern const int qr15_residues[8];

// 1 when some i in [1, n) has i^2 mod n = 15, else 0 (always 0 for n <= 15).
int has_sqrt_15(int n);

// One line for each odd n from first (odd) to last that passes both filters:
// the trial-divisor count, then the smallest prime factor or the verdict
// prime. For each n the table is sieved in place up to floor(sqrt(n)) + 1
// (entry p = p for a prime p), then its trial divisors are marked CANDIDATE;
// they must fit it: last < (table.size() - 1)^2.
void run_qr_trial_division(std::span<int> table, int first, int last);
