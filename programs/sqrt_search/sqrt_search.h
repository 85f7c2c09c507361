// Smallest square root modulo m by trying every candidate in turn
// (arith::smallest_square_root).
#pragma once

#include <functional>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_search_instance {
    int a;
    int m;
};

// The work bound on the modulus: the search tries up to m - 1 candidates, one
// 64-bit square and remainder each, about 0.25 s for 10^8 of them here.
constexpr int SEARCH_MODULUS_MAX = 100000000;

// What the search found: the least root, or -1.
using sqrt_search_report = std::function<void(int root)>;

// The method: prints "  %d " with arith::smallest_square_root(a, m), then
// hands the root to report when there is one.
void sqrt_search(const sqrt_search_instance& instance, const sqrt_search_report& report);

// The program's run (narration.cpp): the method, narrated with --explain.
void run_sqrt_search(const sqrt_search_instance& instance);
