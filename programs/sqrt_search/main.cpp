// sqrt_search: the smallest square root of 5 modulo 11, by exhaustive search.
#include "console.h"
#include "sqrt_search.h"

namespace {
constexpr int number = 5;
constexpr int modulus = 11;
} // namespace

int main()
{
    run_sqrt_search(number, modulus);
    return closing_pause("sqrt_search");
}
