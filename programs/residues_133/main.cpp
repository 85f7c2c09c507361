// residues_133: the units and the 27 quadratic residues modulo 133 = 7 x 19,
// or modulo the user's n = p q, the residues counted and checked, then squared.
#include "arguments.h"
#include "console.h"
#include "residues_133.h"

namespace {
int squares[UNITS_MAX];
int fourth_powers[UNITS_MAX];
} // namespace

int main(int argc, char* argv[])
{
    int instance[1];
    const int status = read_instance("residues_133", argc, argv, residues_133_parameters, instance,
                                     residues_133_check);
    if (status >= 0)
        return status;
    const int n = instance[0];
    const int p = smallest_prime_factor(n);
    run_residues_133(p, n / p, n, squares, fourth_powers);
    return closing_pause("residues_133");
}
