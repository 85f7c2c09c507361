// jacobi_trace: the Jacobi symbol (70/127), or the user's (a/b), one line per
// reciprocity step.
#include <climits>

#include "about.h"
#include "jacobi_trace.h"

namespace {

using instance = jacobi_trace_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 70, INT_MIN, INT_MAX, "le numerateur"},
    console::field<instance>{"b", &instance::b, 127, 3, INT_MAX, "le denominateur, impair"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, jacobi_trace_check, run_jacobi_trace>(
    "jacobi_trace", console::program_kind::console, "b odd", program_about);
