// The Jacobi symbol (a/b) reduced step by step by quadratic reciprocity.
#pragma once

#include <functional>

#include "arith/arith.h"
#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct jacobi_trace_instance {
    int a;
    int b;
};

// What the trace reports, each after its line is printed: every reduction
// step, then the symbol. An empty callable is not called.
struct jacobi_trace_report {
    arith::jacobi_report step;
    std::function<void(int symbol)> symbol;
};

// Prints one line "\n sign (a' b')" per reciprocity step that arith::jacobi reports, then
// "\n (a/b) : symbol"; b odd, b >= 3. A shared factor ends the reduction with
// the symbol 0, which is then the Jacobi symbol.
void trace_jacobi(const jacobi_trace_instance& instance, const jacobi_trace_report& report);

// The program's run: the trace, with each line explained under --explain
// (narration.cpp).
void run_jacobi_trace(const jacobi_trace_instance& instance);
