// sqrt_pow2: the four square roots of 57 modulo 2^4, 2^5, ..., 2^15, or of the
// user's a modulo 2^4, ..., 2^k.
#include "arguments.h"
#include "console.h"
#include "sqrt_pow2.h"

int main(int argc, char* argv[])
{
    int instance[2];
    const int status =
        read_instance("sqrt_pow2", argc, argv, sqrt_pow2_parameters, instance, sqrt_pow2_check);
    if (status >= 0)
        return status;
    run_sqrt_pow2(instance[0], instance[1]);
    return closing_pause("sqrt_pow2");
}
