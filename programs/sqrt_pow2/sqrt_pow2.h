// The four square roots of a number modulo 2^4, 2^5, ..., 2^last, one kept
// root lifted from each power of two to the next.
#pragma once

#include <functional>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_pow2_instance {
    int a;
    int k;
};

// One power of the lifting, as the method reports it after its line: the
// root x kept modulo 2^k, that of 2^(k-1) itself or that plus 2^(k-2).
struct sqrt_pow2_lift {
    int k, x;
};

// What the lifting reports, each after its line is printed: the equation,
// then every power. An empty callable is not called.
struct sqrt_pow2_report {
    std::function<void()> equation;
    std::function<void(const sqrt_pow2_lift& lift)> lift;
};

// Prints the header "\n EQUATION  X^2 = number  modulo 2^last\n", then for
// each k = 4 .. last the solution line with the four roots x, x + m, m - x,
// 2m - x (m = 2^(k-1)) and "FAUX" for each root whose square is not number
// modulo 2^k. The start root 1 modulo 8 is right for number = 1 mod 8 only;
// any other number makes the checks fail. Any int number; last <= 15 keeps
// every square below 2^30.
void lift_sqrt_pow2(const sqrt_pow2_instance& instance, const sqrt_pow2_report& report);

// The program's run: the lifting, with each line explained under --explain
// (narration.cpp).
void run_sqrt_pow2(const sqrt_pow2_instance& instance);

// The last power of two: every root is below 2^last, so the checks' squares
// stay below 2^30 as plain int products; roots up to 2^16 - 1 would not fit.
constexpr int LAST_EXPONENT_MAX = 15;
