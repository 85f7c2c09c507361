#include "jacobi_trace.h"

#include <climits>

#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// One reciprocity step: the sign so far and the new pair.
void print_step(int sign, int a, int b)
{
    console::print("\n %d (%d %d)", sign, a, b);
}

} // namespace

void run_jacobi_trace(const jacobi_trace_instance& instance)
{
    const int a = instance.a;
    const int b = instance.b;
    // The trace lines come while the symbol is computed, before its line.
    const int symbol = arith::jacobi(a, b, print_step);
    console::print("\n (%d/%d) : %d", a, b, symbol);
}
