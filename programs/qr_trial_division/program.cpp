// qr_trial_division: trial division of 300725 ... 300999 by the primes modulo
// which 15 is a square, or of the user's first ... last.
// Sieved again for every n, marks included.
#include "about.h"
#include "qr_trial_division.h"

namespace {

using instance = qr_trial_division_instance;
constexpr std::array fields{
    console::field<instance>{"first", &instance::first, 300725, 1, QR_N_MAX, "le premier nombre examine, impair"},
    console::field<instance>{"last", &instance::last, 300999, 1, QR_N_MAX, "la borne des nombres examines"},
};

// Sieved again for every n, marks included.
int prime_table[PRIME_TABLE_SIZE];

void run(const instance& x)
{
    run_qr_trial_division(prime_table, x.first, x.last);
}

} // namespace

const console::descriptor console::program = console::describe<fields, qr_trial_division_check, run>(
    "qr_trial_division", console::program_kind::console, "first odd and at most last; the odd n from first to last sum to at most 500000000", program_about);
