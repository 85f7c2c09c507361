// The four square roots of a number modulo 2^4, 2^5, ..., 2^last, one kept
// root lifted from each power of two to the next.
#pragma once

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_pow2_instance {
    int a;
    int k;
};

// Prints the header "\n EQUATION  X^2 = number  modulo 2^last\n", then for
// each k = 4 .. last the solution line with the four roots x, x + m, m - x,
// 2m - x (m = 2^(k-1)) and "FAUX" for each root whose square is not number
// modulo 2^k. The start root 1 modulo 8 is right for number = 1 mod 8 only;
// any other number makes the checks fail. Any int number; last <= 15 keeps
// every square below 2^30.
void run_sqrt_pow2(const sqrt_pow2_instance& instance);

// The last power of two: every root is below 2^last, so the checks' squares
// stay below 2^30 as plain int products; roots up to 2^16 - 1 would not fit.
constexpr int LAST_EXPONENT_MAX = 15;
