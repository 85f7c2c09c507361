// euler_jacobi_census: where Jacobi's symbol and Euler's power agree, for the
// odd composites below 500, or below the user's limit.
#include "arguments.h"
#include "console.h"
#include "euler_jacobi_census.h"

int main(int argc, char* argv[])
{
    int instance[1];
    const int status = read_instance("euler_jacobi_census", argc, argv, euler_jacobi_census_parameters,
                                     instance, euler_jacobi_census_check);
    if (status >= 0)
        return status;
    // The odd N from 3 to limit - 1.
    run_euler_jacobi_census(3, instance[0] - 1);
    return closing_pause("euler_jacobi_census");
}
