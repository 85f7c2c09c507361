#include "jacobi_trace.h"

#include "console/transcript.h"

void trace_jacobi(const jacobi_trace_instance& instance, const jacobi_trace_report& report)
{
    // The trace lines come while the symbol is computed, before its line.
    const int symbol = arith::jacobi(instance.a, instance.b, [&report](const arith::jacobi_step& step) {
        console::print("\n %d (%d %d)", step.sign, step.a, step.b);
        if (report.step)
            report.step(step);
    });
    console::print("\n (%d/%d) : %d", instance.a, instance.b, symbol);
    if (report.symbol)
        report.symbol(symbol);
}
