// sqrt_halving_small: a square root of 22 modulo the prime 89 by exponent
// halving, or of the user's a modulo the user's p.
#include "arguments.h"
#include "console.h"
#include "sqrt_halving_small.h"

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("sqrt_halving_small", argc, argv, sqrt_halving_small_parameters,
                                     instance, sqrt_halving_small_check);
    if (status >= 0)
        return status;
    run_sqrt_halving_small(instance[1], instance[0]);
    return closing_pause("sqrt_halving_small");
}
