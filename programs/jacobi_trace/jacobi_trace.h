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
