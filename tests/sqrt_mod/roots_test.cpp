// The roots modulo prime powers and their combination against exhaustive
// search: every n up to 2000 and every a modulo it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "roots.h"

namespace {

using sqrt_mod::local_roots;

void ignore(const sqrt_mod::step&) {}

// n by trial division, as (p, k) pairs.
std::vector<std::pair<long, unsigned long>> prime_powers(long n)
{
    std::vector<std::pair<long, unsigned long>> found;
    for (long p = 2; p * p <= n; ++p) {
        unsigned long k = 0;
        for (; n % p == 0; n /= p)
            ++k;
        if (k > 0)
            found.push_back({p, k});
    }
    if (n > 1)
        found.push_back({n, 1});
    return found;
}

std::vector<local_roots> solve(const mpz_class& a, long n)
{
    std::vector<local_roots> local;
    for (const auto& [p, k] : prime_powers(n))
        local.push_back(sqrt_mod::roots_modulo_prime_power(a, p, k, ignore));
    return local;
}

std::vector<long> as_longs(const std::vector<mpz_class>& roots)
{
    std::vector<long> values;
    for (const mpz_class& r : roots)
        values.push_back(r.get_si());
    return values;
}

// For each n, the roots of every a by squaring every x, against the method;
// every n up to 2000, in four ranges of about equal work (the sum of the n).
class SqrtModEveryResidue : public ::testing::TestWithParam<std::pair<long, long>> {};

TEST_P(SqrtModEveryResidue, OfEveryModulusInTheRange)
{
    for (long n = GetParam().first; n <= GetParam().second; ++n) {
        std::vector<std::vector<long>> by_search(static_cast<std::size_t>(n));
        for (long x = 0; x < n; ++x)
            by_search[static_cast<std::size_t>(x * x % n)].push_back(x);
        for (long a = 0; a < n; ++a) {
            const std::vector<local_roots> local = solve(a, n);
            const std::vector<long>& expected = by_search[static_cast<std::size_t>(a)];
            ASSERT_EQ(sqrt_mod::count(local), expected.size()) << "x^2 = " << a << " mod " << n;
            ASSERT_EQ(as_longs(sqrt_mod::combine(local)), expected) << "x^2 = " << a << " mod " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(UpTo2000, SqrtModEveryResidue,
                         ::testing::Values(std::pair{1L, 1000L}, std::pair{1001L, 1414L}, std::pair{1415L, 1732L},
                                           std::pair{1733L, 2000L}));

// a is reduced first: a negative a, or one beyond n, has the roots of its remainder.
TEST(SqrtModRoots, ReducesTheNumberFirst)
{
    const struct {
        long a, n, reduced;
    } cases[] = {{-1, 5, 4}, {-7, 16, 9}, {37, 21, 16}, {-2000, 2000, 0}, {2001, 2000, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(sqrt_mod::combine(solve(c.a, c.n)), sqrt_mod::combine(solve(c.reduced, c.n))) << c.a;
}

// Cases that some systems get wrong: composite moduli and prime powers.
TEST(SqrtModRoots, KnownRootSets)
{
    EXPECT_EQ(as_longs(sqrt_mod::combine(solve(16, 21))), (std::vector<long>{4, 10, 11, 17}));
    const std::vector<local_roots> seven = {sqrt_mod::roots_modulo_prime_power(2, 7, 5, ignore)};
    const std::vector<mpz_class> roots = sqrt_mod::combine(seven);
    ASSERT_EQ(roots.size(), 2U);
    for (const mpz_class& r : roots)
        EXPECT_EQ(r * r % 16807, 2);
    EXPECT_EQ(roots[0] + roots[1], 16807);
}

// The count without the list: x^2 ≡ 0 (mod p^k) has p^⌊k/2⌋ roots, the
// multiples of p^⌈k/2⌉; p^e·c' with e even has p^(e/2) times the roots of c'.
TEST(SqrtModRoots, CountsOfLargePowers)
{
    const struct {
        long a;
        long p;
        unsigned long k;
        long count_base; // count = count_base^count_exponent
        unsigned long count_exponent;
        long m_base;     // m = m_base^m_exponent
        unsigned long m_exponent;
    } cases[] = {
        {0, 2, 1000, 2, 500, 2, 500},
        {0, 3, 7, 3, 3, 3, 4},
        {0, 3, 8, 3, 4, 3, 4},
        {9 * 7, 3, 6, 6, 1, 3, 5},  // 3^2 · 7, 7 ≡ 1 (mod 3): 2 roots of 7 modulo 3^4, each 3 times
        {9 * 2, 3, 6, 0, 1, 3, 5},  // 2 is no square modulo 3
        {27 * 7, 3, 6, 0, 1, 3, 6}, // an odd power of 3
        {4 * 17, 2, 9, 8, 1, 2, 8}, // 2^2 · 17, 17 ≡ 1 (mod 8): 4 roots modulo 2^7, each 2 times
        {4 * 3, 2, 4, 0, 1, 2, 3},  // 3 is no square modulo 2^2
    };
    for (const auto& c : cases) {
        const local_roots found = sqrt_mod::roots_modulo_prime_power(c.a, c.p, c.k, ignore);
        mpz_class count, m;
        mpz_ui_pow_ui(count.get_mpz_t(), static_cast<unsigned long>(c.count_base), c.count_exponent);
        mpz_ui_pow_ui(m.get_mpz_t(), static_cast<unsigned long>(c.m_base), c.m_exponent);
        EXPECT_EQ(found.count, count) << c.a << " mod " << c.p << "^" << c.k;
        if (found.count > 0) {
            EXPECT_EQ(found.m, m) << c.a << " mod " << c.p << "^" << c.k;
        }
    }
}

// Large primes of each class modulo 8 (Atkin's formula, the power
// a^((p+1)/4), Tonelli-Shanks with many factors 2), raised to powers 1 to 3:
// a square a = x^2 has two roots, each squares to a, and they add up to p^k.
TEST(SqrtModRoots, LargePrimePowers)
{
    gmp_randclass random(gmp_randinit_mt);
    random.seed(24);
    for (const unsigned long eighth : {1UL, 3UL, 5UL, 7UL}) {
        for (const unsigned long twos : {3UL, 40UL, 128UL}) {
            if (eighth != 1 && twos != 3)
                continue;
            // p = 2^twos · t + eighth with p prime: for eighth = 1, p − 1 has at least twos factors 2.
            mpz_class p;
            mpz_class t = random.get_z_bits(300);
            do {
                ++t;
                p = (t << twos) + eighth;
            } while (mpz_probab_prime_p(p.get_mpz_t(), 30) == 0);
            for (unsigned long k = 1; k <= 3; ++k) {
                mpz_class q;
                mpz_pow_ui(q.get_mpz_t(), p.get_mpz_t(), k);
                for (int draw = 0; draw < 5; ++draw) {
                    const mpz_class x = random.get_z_range(q - 1) + 1;
                    if (x % p == 0)
                        continue;
                    const mpz_class a = x * x % q;
                    const local_roots found = sqrt_mod::roots_modulo_prime_power(a, p, k, ignore);
                    ASSERT_EQ(found.count, 2) << "p = " << p << ", k = " << k;
                    for (const mpz_class& r : sqrt_mod::expand(found))
                        EXPECT_EQ(r * r % q, a) << "p = " << p << ", k = " << k;
                    EXPECT_EQ(found.base[0] + found.base[1], q);
                    const mpz_class non_residue = a * 3 % q; // 3 · square, no square when (3/p) = −1
                    if (mpz_legendre(mpz_class(3).get_mpz_t(), p.get_mpz_t()) == -1) {
                        EXPECT_EQ(sqrt_mod::roots_modulo_prime_power(non_residue, p, k, ignore).count, 0);
                    }
                }
            }
        }
    }
}

} // namespace
