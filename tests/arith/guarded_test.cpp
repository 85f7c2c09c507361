#include <cstdint>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "reference.h"

namespace {

constexpr int big_prime = 57649;

TEST(ModPowGuarded, EachSquaringFormAndTheEulerPowersOf57649)
{
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {57648, 2, big_prime, 1},       // even form of the squaring
        {40001, 2, big_prime, 32006},   // odd form
        {50000, 2, big_prime, 51115},   // even form
        {39999, 2, big_prime, 44953},   // plain form at its bound
        {5, 28824, big_prime, 1},       // result * base beyond 2^31 - 1 on the way
        {13, 28824, big_prime, 57648},  // 13 is the least non-residue
        {9964, 1802, big_prime, 15810},
        {13, 14412, big_prime, 24741},
        {7, 0, big_prime, 1},
        {7, -1, big_prime, 1},
    };
    for (const Case& t : cases)
        EXPECT_EQ(arith::mod_pow_guarded(t.a, t.b, t.c), t.expected) << t.a << "^" << t.b;
}

TEST(ModPowGuarded, EachSquaringFormAroundItsThresholds)
{
    // Bases on both sides of 39999, even and odd, up to the largest 16-bit modulus.
    for (int c : {big_prime, 65521, 65535}) {
        for (int a : {39998, 39999, 40000, 40001, 46340, 46341, 57647, 57648})
            for (int b : {1, 2, 3, 4, 5, 1000, 28824})
                EXPECT_EQ(arith::mod_pow_guarded(a, b, c), power_mod(a, b, c)) << a << "^" << b << " mod " << c;
        for (int a : {65533, 65534}) {
            if (a < c) {
                EXPECT_EQ(arith::mod_pow_guarded(a, 2, c), power_mod(a, 2, c)) << a << " mod " << c;
            }
        }
    }
}

// The exponent rule at b = 0, the parity test at the low bits, every squaring
// form on both sides of 39999, the largest residues, and composite moduli on
// which a product of the running result and the base is an exact multiple of
// the modulus (40^3 = 10 * 6400, 200^2 = 40000) and must come out as 0.
TEST(ModPowGuarded, ExponentsAndModuliAtTheirBounds)
{
    for (int c : {6400, 40000, big_prime, 65521, 65535})
        for (int a : {0, 1, 2, 40, 200, 39999, 40000, 40001, c - 2, c - 1})
            for (int b : {-1, 0, 1, 2, 3, 4, 5, 8})
                EXPECT_EQ(arith::mod_pow_guarded(a, b, c), b <= 0 ? 1 : power_mod(a, b, c))
                    << a << "^" << b << " mod " << c;
}

TEST(ModPowGuarded, AgreesWithPlainModPowBelowTheBound)
{
    for (int a : {2, 3, 5, 9961, 36096})
        for (int b : {0, 1, 141, 18048})
            EXPECT_EQ(arith::mod_pow_guarded(a, b, 36097), arith::mod_pow(a, b, 36097));
}

TEST(EulerCriterionGuarded, TwoToTwelveAreResiduesThirteenIsNot)
{
    for (int a = 2; a <= 12; ++a)
        EXPECT_EQ(arith::euler_criterion_guarded(a, big_prime), 1) << a;
    EXPECT_EQ(arith::euler_criterion_guarded(13, big_prime), -1);
    EXPECT_EQ(arith::euler_criterion_guarded(9964, big_prime), 1);
    EXPECT_EQ(arith::euler_criterion_guarded(big_prime, big_prime), -1);
}

TEST(ModMulGuarded, EachCase)
{
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {39999, 39999, 44953},  // division case
        {57648, 57648, 1},      // both even, above 39999
        {1, 57648, 57648},      // an odd factor above 39999: exact product
        {57647, 57648, 2},      // odd and even, product 3323234256
        {57647, 57647, 4},      // both odd
        {40000, 2, 80000 - big_prime},
        {0, 57648, 0},
        {15810, 24741, 6745},   // the root of 9964
    };
    for (const Case& t : cases) {
        EXPECT_EQ(arith::mod_mul_guarded(t.x, t.y, big_prime), t.expected) << t.x << " * " << t.y;
        EXPECT_EQ(arith::mod_mul_guarded(t.x, t.y, big_prime),
                  static_cast<int>(std::int64_t{t.x} * t.y % big_prime));
    }
}

// Every pair of factors around the bounds of the three cases: 39999 (the plain
// product), 46340 and 46341 (where a square stops fitting), the odd and even
// neighbours of each (the halved case needs both even: 57646 = 2 * 28823 has an
// odd half), one factor small and the other large, and for the composite 65535
// products that are exact multiples of it (43690 * 40005 = 26670 * 65535).
TEST(ModMulGuarded, EveryPairAroundTheCaseBounds)
{
    const int around[] = {0, 1, 2, 3, 39998, 39999, 40000, 40001, 46340, 46341, 57646, 57647, 57648};
    struct Modulus {
        int p;
        std::vector<int> extra;
    };
    const Modulus moduli[] = {
        {big_prime, {}},
        {65521, {65519, 65520}},
        {65535, {40005, 43690, 52428, 65533, 65534}},
    };
    for (const Modulus& m : moduli) {
        std::vector<int> factors(std::begin(around), std::end(around));
        factors.insert(factors.end(), m.extra.begin(), m.extra.end());
        for (int x : factors)
            for (int y : factors)
                EXPECT_EQ(arith::mod_mul_guarded(x, y, m.p), static_cast<int>(std::int64_t{x} * y % m.p))
                    << x << " * " << y << " mod " << m.p;
    }
}

} // namespace
