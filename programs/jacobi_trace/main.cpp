// jacobi_trace: the Jacobi symbol (70/127), one line per reciprocity step.
#include "console.h"
#include "jacobi_trace.h"

namespace {
constexpr int numerator = 70;
constexpr int denominator = 127;
} // namespace

int main()
{
    run_jacobi_trace(numerator, denominator);
    return closing_pause("jacobi_trace");
}
