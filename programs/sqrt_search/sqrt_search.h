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
