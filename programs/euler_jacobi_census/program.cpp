// euler_jacobi_census: where Jacobi's symbol and Euler's power agree, for the
// odd composites below 500, or below the user's limit.
#include "about.h"
#include "euler_jacobi_census.h"

namespace {

using instance = euler_jacobi_census_instance;
constexpr std::array fields{
    console::field<instance>{"limit", &instance::limit, 500, 10, CENSUS_LIMIT_MAX, "la borne (exclue) des N examines",
         "the bound (excluded) of the N examined"},
};

// The odd N from 3 to limit - 1.
void run(const instance& x)
{
    run_euler_jacobi_census(3, x.limit - 1);
}

} // namespace

const console::descriptor console::program = console::describe<fields, console::no_conditions<instance>, run>(
    "euler_jacobi_census", console::program_kind::console, "the census covers the odd N < limit", program_about);
