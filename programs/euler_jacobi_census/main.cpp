// euler_jacobi_census: where Jacobi's symbol and Euler's power agree, for the
// odd composites below 500.
#include "console.h"
#include "euler_jacobi_census.h"

namespace {
constexpr int FIRST_N = 3;
constexpr int LAST_N = 499;
} // namespace

int main()
{
    run_euler_jacobi_census(FIRST_N, LAST_N);
    return closing_pause("euler_jacobi_census");
}
