// sqrt_search: the smallest square root of 5 modulo 11, or of the user's a
// modulo the user's m, by exhaustive search.
#include "arguments.h"
#include "console.h"
#include "sqrt_search.h"

int main(int argc, char* argv[])
{
    int instance[2];
    const int status =
        read_instance("sqrt_search", argc, argv, sqrt_search_parameters, instance, sqrt_search_check);
    if (status >= 0)
        return status;
    run_sqrt_search(instance[0], instance[1]);
    return closing_pause("sqrt_search");
}
