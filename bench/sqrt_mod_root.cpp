// The root of a square modulo a 1024-bit prime p with s factors 2 in p − 1,
// by sqrt_mod's method and by FLINT's fmpz_sqrtmod, on the same numbers:
// prints, for each s, p and a (for gp), then each one's median time per root
// in microseconds over batches of calls. A measurement, not a test.
//   sqrt_mod_root S...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <flint/fmpz.h>
#include <gmpxx.h>

#include "roots.h"

namespace {

constexpr int BATCHES = 7;

template <class Call>
double median_us(int calls, Call call)
{
    std::vector<double> batches;
    for (int b = 0; b < BATCHES; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            call();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        batches.push_back(took.count() / calls);
    }
    std::sort(batches.begin(), batches.end());
    return batches[BATCHES / 2];
}

} // namespace

int main(int argc, char** argv)
{
    gmp_randclass random(gmp_randinit_mt);
    random.seed(1024);
    for (int k = 1; k < argc; ++k) {
        const unsigned long s = std::strtoul(argv[k], nullptr, 10);
        // p = 2^s · t + 1 with t odd: exactly s factors 2 in p − 1.
        mpz_class p;
        do {
            mpz_class t = random.get_z_bits(1024 - s) | 1;
            mpz_setbit(t.get_mpz_t(), 1023 - s);
            p = (t << s) + 1;
        } while (mpz_probab_prime_p(p.get_mpz_t(), 30) == 0);
        const mpz_class x = random.get_z_range(p);
        const mpz_class a = x * x % p;
        const int calls = s >= 64 ? 20 : 200;
        mpz_class root;
        const double ours = median_us(calls, [&] {
            root = sqrt_mod::roots_modulo_prime_power(a, p, 1, [](const sqrt_mod::step&) {}).base[0];
        });
        if (root * root % p != a)
            std::printf("sqrt_mod's root is wrong for s = %lu\n", s);
        fmpz_t fa, fp, fr;
        fmpz_init(fa);
        fmpz_init(fp);
        fmpz_init(fr);
        fmpz_set_mpz(fa, a.get_mpz_t());
        fmpz_set_mpz(fp, p.get_mpz_t());
        const double flint = median_us(calls, [&] { fmpz_sqrtmod(fr, fa, fp); });
        mpz_class flint_root;
        fmpz_get_mpz(flint_root.get_mpz_t(), fr);
        if (flint_root * flint_root % p != a)
            std::printf("FLINT's root is wrong for s = %lu\n", s);
        fmpz_clear(fa);
        fmpz_clear(fp);
        fmpz_clear(fr);
        std::printf("%lu %s %s %.1f %.1f\n", s, p.get_str().c_str(), a.get_str().c_str(), ours, flint);
    }
    return 0;
}
