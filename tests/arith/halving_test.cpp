// The exponent-halving root against the plainest references: every residue
// modulo the primes 1 mod 4 of a range gets a root, and every halving keeps
// the product a^exp1 . h^exp2 at 1 modulo a prime.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "reference.h"

namespace {

struct Halving {
    int exp1, exp2, product;
};

std::vector<Halving> halvings;
std::vector<int> halvings_before;  // the products reported so far

void record(const arith::halving_step& step)
{
    halvings.push_back({step.exp1, step.exp2, step.product});
    // The step starts from the line before and halves both its exponents.
    EXPECT_EQ(step.exp1, step.exp1_before / 2);
    EXPECT_TRUE(step.exp2 == step.exp2_before / 2 || step.exp2 == step.exp2_before / 2 + (step.p - 1) / 2);
    EXPECT_EQ(step.halved == 1, step.exp2 == step.exp2_before / 2);
    if (!halvings_before.empty()) {
        EXPECT_EQ(step.product_before, halvings_before.back());
    }
    halvings_before.push_back(step.product);
}

// The least non-residue by search.
int least_nonresidue_by_search(int p)
{
    int h = 2;
    while (is_square_by_search(h, p))
        ++h;
    return h;
}

void expect_roots(int p, int step, int (*root)(int, int, int, const arith::halving_report&))
{
    const int h = least_nonresidue_by_search(p);
    for (int a = 1; a < p; a += step) {
        if (!is_square_by_search(a, p))
            continue;
        halvings.clear();
        halvings_before.clear();
        const int r = root(a, h, p, record);
        ASSERT_EQ(std::int64_t{r} * r % p, a) << a << " mod " << p;
        ASSERT_FALSE(halvings.empty());
        int exp1 = (p - 1) / 2;
        for (const Halving& s : halvings) {
            // exp1 halves exactly, exp2 is halved or halved plus (p-1)/2.
            ASSERT_EQ(s.exp1, exp1 / 2) << a << " mod " << p;
            exp1 = s.exp1;
            ASSERT_EQ(s.product, 1) << a << " mod " << p;
            ASSERT_EQ(std::int64_t{power_mod(a, s.exp1, p)} * power_mod(h, s.exp2, p) % p, 1);
            ASSERT_LE(s.exp2, p - 1);
        }
        ASSERT_EQ(halvings.back().exp1 % 2, 1) << a << " mod " << p;
    }
}

TEST(HalvingRoot, EveryResidueModuloThePrimesOneModFourBelow1000)
{
    int primes = 0;
    for (int p = 5; p < 1000; p += 4)
        if (is_prime_by_trial_division(p)) {
            expect_roots(p, 1, arith::halving_root);
            ++primes;
        }
    EXPECT_EQ(primes, 80); // the primes 1 mod 4 below 1000
}

TEST(HalvingRootGuarded, LargeModuliUpToTheGuardedBound)
{
    // 65521, the largest prime below 2^16, is 1 mod 4; 57649 is the program's.
    for (const int p : {40009, 46349, 57649, 65521}) {
        ASSERT_TRUE(is_prime_by_trial_division(p)) << p;
        expect_roots(p, 997, arith::halving_root_guarded);
    }
    // The plain form agrees below its own bound.
    for (const int p : {13, 89, 36097})
        expect_roots(p, p < 100 ? 1 : 331, arith::halving_root_guarded);
}

} // namespace
