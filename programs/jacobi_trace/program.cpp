// jacobi_trace: the Jacobi symbol (70/127), or the user's (a/b), one line per
// reciprocity step.
#include <climits>

#include "about.h"
#include "jacobi_trace.h"

namespace {

using instance = jacobi_trace_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 70, INT_MIN, INT_MAX, "le numerateur",
         "the numerator"},
    console::field<instance>{"b", &instance::b, 127, 3, INT_MAX, "le denominateur, impair",
         "the denominator, odd"},
};

// The instance: a, then b (70 and 127 compiled in). The reduction only adds,
// subtracts and halves, and no value passes the larger of |a| and b, so every
// int is exact: a is any int, b any odd int from 3 (an even b has no symbol,
// and (a/1) is not reduced). The work is the subtractions: |a| / b to bring a
// into [0, b), then the quotients of the swaps, whose sum is at most about
// b / 3 (reached for a = 3). Over the whole int range that stays below 7.2e8:
// (3/2147483647) takes a quarter of a second, so the ranges bound no work.
console::objection<instance> check(const instance& x)
{
    if (x.b % 2 == 0)
        return {&instance::b, "doit etre impair"};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run_jacobi_trace>(
    "jacobi_trace", console::program_kind::console, "b odd", program_about);
