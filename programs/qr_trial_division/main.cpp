// qr_trial_division: trial division of 300725 ... 300999 by the primes modulo
// which 15 is a square, or of the user's first ... last.
#include "arguments.h"
#include "console.h"
#include "qr_trial_division.h"

namespace {
// Sieved again for every n, marks included.
int prime_table[PRIME_TABLE_SIZE];
} // namespace

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("qr_trial_division", argc, argv, qr_trial_division_parameters,
                                     instance, qr_trial_division_check);
    if (status >= 0)
        return status;
    run_qr_trial_division(prime_table, instance[0], instance[1]);
    return closing_pause("qr_trial_division");
}
