// The Jacobi symbol (a/b) reduced step by step by quadratic reciprocity.
#pragma once

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct jacobi_trace_instance {
    int a;
    int b;
};

// Prints one line "\n sign (a' b')" per reciprocity step that arith::jacobi reports, then
// "\n (a/b) : symbol"; b odd, b >= 3. A shared factor ends the reduction with
// the symbol 0, which is then the Jacobi symbol.
void run_jacobi_trace(const jacobi_trace_instance& instance);

// The instance: a, then b (70 and 127 compiled in). The reduction only adds,
// subtracts and halves, and no value passes the larger of |a| and b, so every
// int is exact: a is any int, b any odd int from 3 (an even b has no symbol,
// and (a/1) is not reduced). The work is the subtractions: |a| / b to bring a
// into [0, b), then the quotients of the swaps, whose sum is at most about
// b / 3 (reached for a = 3). Over the whole int range that stays below 7.2e8:
// (3/2147483647) takes a quarter of a second, so the ranges bound no work.
console::objection<jacobi_trace_instance> jacobi_trace_check(const jacobi_trace_instance& instance);
