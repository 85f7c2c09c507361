#include "jacobi_trace.h"

#include <climits>
#include <cstdio>

#include "arith.h"

void run_jacobi_trace(int a, int b)
{
    // The trace lines come while the symbol is computed, before its line.
    const int symbol = jacobi_traced(a, b);
    std::printf("\n (%d/%d) : %d", a, b, symbol);
}

const parameter jacobi_trace_parameters[2] = {
    {"a", 70, INT_MIN, INT_MAX, "le numerateur"},
    {"b", 127, 3, INT_MAX, "le denominateur, impair"},
};

refusal jacobi_trace_check(std::span<const int> instance)
{
    if (instance[1] % 2 == 0)
        return {1, "doit etre impair"};
    return accepted;
}
