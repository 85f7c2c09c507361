// Smallest square root modulo m by trying every candidate in turn.
#pragma once

#include <span>

#include "arguments.h"

// The smallest i with 1 <= i < m and (i * i) mod m = a, or -1 when there is
// none (also for m <= 1, which leaves no candidate). a is compared as given,
// not reduced modulo m first, and 0 is no candidate.
int sqrt_mod_search(int a, int m);

// The work bound on the modulus: the search tries up to m - 1 candidates, one
// 64-bit square and remainder each, about 0.25 s for 10^8 of them here.
constexpr int SEARCH_MODULUS_MAX = 100000000;

// Prints "  %d " with sqrt_mod_search(a, m).
void run_sqrt_search(int a, int m);

// The instance: a, then m (5 and 11 compiled in). 2 <= m <= SEARCH_MODULUS_MAX
// (every square is exact in 64 bits for any int m; the bound is the work's),
// and 0 <= a < m: a is compared unreduced, so a larger a could never be met
// even when its remainder is a square. -1 answers a number without a root.
extern const parameter sqrt_search_parameters[2];
refusal sqrt_search_check(std::span<const int> instance);
