// sqrt_halving_large: a square root of 9964 modulo the prime 57649 by exponent
// halving, with overflow-guarded powers and products; or of the user's a
// modulo the user's p.
#include "arguments.h"
#include "console.h"
#include "sqrt_halving_large.h"

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("sqrt_halving_large", argc, argv, sqrt_halving_large_parameters,
                                     instance, sqrt_halving_large_check);
    if (status >= 0)
        return status;
    run_sqrt_halving_large(instance[1], instance[0]);
    return closing_pause("sqrt_halving_large");
}
