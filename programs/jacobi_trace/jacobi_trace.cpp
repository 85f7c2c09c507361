#include "jacobi_trace.h"

#include <cstdio>

#include "arith.h"

void run_jacobi_trace(int a, int b)
{
    // The trace lines come while the symbol is computed, before its line.
    const int symbol = jacobi_traced(a, b);
    std::printf("\n (%d/%d) : %d", a, b, symbol);
}
