// hensel_pow7: the two square roots of 2 modulo 7 lifted to 7^2, ..., 7^8.
#include "console.h"
#include "hensel_pow7.h"

namespace {
constexpr int number = 2;
constexpr int prime = 7;
constexpr int last_exponent = 8;
} // namespace

int main()
{
    run_hensel_pow7(number, prime, last_exponent);
    return closing_pause("hensel_pow7");
}
