// qr_trial_division: trial division of 300725 ... 300999 by the primes modulo
// which 15 is a square.
#include "console.h"
#include "qr_trial_division.h"

namespace {
constexpr int FIRST_N = 300725;
constexpr int LAST_N = 300999;

// Sieved again for every n, marks included.
constexpr int PRIME_TABLE_SIZE = 1000;
int prime_table[PRIME_TABLE_SIZE];
static_assert(LAST_N < (PRIME_TABLE_SIZE - 1) * (PRIME_TABLE_SIZE - 1),
              "the trial divisors up to sqrt(n) must fit the prime table");
} // namespace

int main()
{
    run_qr_trial_division(prime_table, FIRST_N, LAST_N);
    return closing_pause("qr_trial_division");
}
