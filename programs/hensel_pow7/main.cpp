// hensel_pow7: the two square roots of 2 modulo 7 lifted to 7^2, ..., 7^8, or
// those of the user's n modulo the user's p lifted to p^k.
#include "arguments.h"
#include "console.h"
#include "hensel_pow7.h"

int main(int argc, char* argv[])
{
    int instance[3];
    const int status =
        read_instance("hensel_pow7", argc, argv, hensel_pow7_parameters, instance, hensel_pow7_check);
    if (status >= 0)
        return status;
    run_hensel_pow7(instance[0], instance[1], instance[2]);
    return closing_pause("hensel_pow7");
}
