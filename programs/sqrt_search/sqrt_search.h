// Smallest square root modulo m by trying every candidate in turn
// (arith::smallest_square_root).
#pragma once

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_search_instance {
    int a;
    int m;
};

// The work bound on the modulus: the search tries up to m - 1 candidates, one
// 64-bit square and remainder each, about 0.25 s for 10^8 of them here.
constexpr int SEARCH_MODULUS_MAX = 100000000;

// Prints "  %d " with arith::smallest_square_root(a, m).
void run_sqrt_search(const sqrt_search_instance& instance);

// The instance: a, then m (5 and 11 compiled in). 2 <= m <= SEARCH_MODULUS_MAX
// (every square is exact in 64 bits for any int m; the bound is the work's),
// and 0 <= a < m: a is compared unreduced, so a larger a could never be met
// even when its remainder is a square. -1 answers a number without a root.
console::objection<sqrt_search_instance> sqrt_search_check(const sqrt_search_instance& instance);
