// qr_trial_division: trial division of 300725 ... 300999 by the primes modulo
// which 15 is a square, or of the user's first ... last.
// Sieved again for every n, marks included.
#include <cstdint>
#include <string>

#include "about.h"
#include "qr_trial_division.h"

namespace {

using instance = qr_trial_division_instance;
constexpr std::array fields{
    console::field<instance>{"first", &instance::first, 300725, 1, QR_N_MAX, "le premier nombre examine, impair",
         "the first number examined, odd"},
    console::field<instance>{"last", &instance::last, 300999, 1, QR_N_MAX, "la borne des nombres examines",
         "the bound of the numbers examined"},
};

// Sieved again for every n, marks included.
int prime_table[PRIME_TABLE_SIZE];

void run(const instance& x)
{
    run_qr_trial_division(prime_table, x.first, x.last);
}

// The instance: first, then last (300725 and 300999 compiled in), from 1 to
// QR_N_MAX. first is odd: the trial divisors are odd primes, so an even n
// would pass for prime. first <= last, and the sum of the odd n from first to
// last, the most that has_sqrt_15 can cost, is at most QR_WORK_MAX.
console::objection<instance> check(const instance& x)
{
    const int first = x.first;
    const int last = x.last;
    if (first % 2 == 0)
        return {&instance::first, "doit etre impair"};
    if (first > last)
        return {&instance::first, "ne doit pas depasser last"};
    // The odd n from first to first + 2 (count - 1) <= last.
    const std::int64_t count = (last - first) / 2 + 1;
    if (count * (first + count - 1) > QR_WORK_MAX)
        return {&instance::last, "demande trop de calcul : la somme des n examines passe " + std::to_string(QR_WORK_MAX)};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run>(
    "qr_trial_division", console::program_kind::console, "first odd and at most last; the odd n from first to last sum to at most 500000000", program_about);
