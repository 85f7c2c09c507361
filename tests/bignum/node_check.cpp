// The library as the web edition builds it, run by node (node_check.sh): for
// each expression argument, its value, its primality and its factorisation,
// one fact a line, for a comparison with gp.
#include "bignum/bignum.h"

#include <chrono>
#include <cstdio>
#include <iostream>

namespace {

const char* certainty_name(bignum::primality p)
{
    switch (p) {
    case bignum::primality::composite:
        return "composite";
    case bignum::primality::prime:
        return "prime";
    case bignum::primality::probable_prime:
        return "probable";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const auto parsed = bignum::evaluate(argv[i]);
        if (const auto* error = std::get_if<bignum::parse_error>(&parsed)) {
            std::cout << "refused " << error->column << " " << error->message << "\n";
            continue;
        }
        const auto& e = std::get<bignum::expression>(parsed);
        std::cout << "value " << e.value << "\n" << "primality " << certainty_name(bignum::test_prime(e.value)) << "\n";
        const auto started = std::chrono::steady_clock::now();
        const bignum::factorisation f = bignum::factor(e.factors, {}, [](const bignum::factor_step&) {});
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::cout << "factors";
        for (const bignum::prime_power& pk : f.factors)
            std::cout << " " << pk.p << "^" << pk.k;
        std::cout << "\n";
        if (f.unfactored)
            std::cout << "unfactored " << *f.unfactored << "\n";
        std::fprintf(stderr, "%s: factored in %.0f ms\n", argv[i], ms);
    }
    return 0;
}
