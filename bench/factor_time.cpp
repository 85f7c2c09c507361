// Factorisation from scratch of each n on the command line, by the
// big-number library with an effort of EFFORT seconds: one line per n, its
// wall time in milliseconds and the number of prime factors found, or
// "unfactored" (bench/factor.sh).
//   factor_time EFFORT N...
#include "bignum/bignum.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: factor_time EFFORT N...\n");
        return 2;
    }
    const bignum::effort limit{std::atof(argv[1])};
    for (int i = 2; i < argc; ++i) {
        const mpz_class n(argv[i]);
        const bignum::written_factor whole[] = {{n, 1}};
        const auto started = std::chrono::steady_clock::now();
        const bignum::factorisation f = bignum::factor(whole, limit, [](const bignum::factor_step&) {});
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (f.unfactored)
            std::printf("%.1f unfactored\n", ms);
        else
            std::printf("%.1f %zu\n", ms, f.factors.size());
    }
    return 0;
}
