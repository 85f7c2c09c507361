#include "jacobi_trace.h"

#include <climits>
#include <cstdio>

#include "arith/arith.h"

namespace {

// One reciprocity step: the sign so far and the new pair.
void print_step(int sign, int a, int b)
{
    std::printf("\n %d (%d %d)", sign, a, b);
}

} // namespace

void run_jacobi_trace(const jacobi_trace_instance& instance)
{
    const int a = instance.a;
    const int b = instance.b;
    // The trace lines come while the symbol is computed, before its line.
    const int symbol = arith::jacobi(a, b, print_step);
    std::printf("\n (%d/%d) : %d", a, b, symbol);
}

console::objection<jacobi_trace_instance> jacobi_trace_check(const jacobi_trace_instance& instance)
{
    if (instance.b % 2 == 0)
        return {&jacobi_trace_instance::b, "doit etre impair"};
    return {};
}
