// sqrt_tonelli: a square root of 9961 modulo the prime 36097 by Tonelli-Shanks,
// or of the user's a modulo the user's p.
#include "arguments.h"
#include "console.h"
#include "sqrt_tonelli.h"

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("sqrt_tonelli", argc, argv, sqrt_tonelli_parameters, instance,
                                     sqrt_tonelli_check);
    if (status >= 0)
        return status;
    run_sqrt_tonelli(instance[1], instance[0]);
    return closing_pause("sqrt_tonelli");
}
