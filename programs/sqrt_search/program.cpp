// sqrt_search: the smallest square root of 5 modulo 11, or of the user's a
// modulo the user's m, by exhaustive search.
#include "about.h"
#include "sqrt_search.h"

namespace {

using instance = sqrt_search_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 5, 0, SEARCH_MODULUS_MAX - 1, "le nombre dont on cherche la plus petite racine carree",
         "the number whose least square root is sought"},
    console::field<instance>{"m", &instance::m, 11, 2, SEARCH_MODULUS_MAX, "le module",
         "the modulus"},
};

// The instance: a, then m (5 and 11 compiled in). 2 <= m <= SEARCH_MODULUS_MAX
// (every square is exact in 64 bits for any int m; the bound is the work's),
// and 0 <= a < m: a is compared unreduced, so a larger a could never be met
// even when its remainder is a square. -1 answers a number without a root.
console::objection<instance> check(const instance& x)
{
    if (x.a >= x.m)
        return {&instance::a, "doit etre inferieur a m"};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run_sqrt_search>(
    "sqrt_search", console::program_kind::console, "a < m", program_about);
