// sqrt_search: the smallest square root of 5 modulo 11, or of the user's a
// modulo the user's m, by exhaustive search.
#include "about.h"
#include "sqrt_search.h"

namespace {

using instance = sqrt_search_instance;
constexpr std::array fields{
    console::field<instance>{"a", &instance::a, 5, 0, SEARCH_MODULUS_MAX - 1, "le nombre dont on cherche la plus petite racine carree"},
    console::field<instance>{"m", &instance::m, 11, 2, SEARCH_MODULUS_MAX, "le module"},
};

} // namespace

const console::descriptor console::program = console::describe<fields, sqrt_search_check, run_sqrt_search>(
    "sqrt_search", console::program_kind::console, "a < m", program_about);
