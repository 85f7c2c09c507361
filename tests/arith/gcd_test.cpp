/*
 * Checks arith::binary_gcd against hand-worked values, against std::gcd over small and large
 * positive pairs, and by a count of units. Zero and negative arguments get a table of literal
 * results instead, since std::gcd is undefined when an absolute value does not fit in the type, as
 * with INT_MIN.
 */
#include <climits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"

namespace {

TEST(BinaryGcd, TwelveAndEighteenEqualArgumentsAndOne)
{
    EXPECT_EQ(arith::binary_gcd(12, 18), 6);
    EXPECT_EQ(arith::binary_gcd(7, 7), 7);
    EXPECT_EQ(arith::binary_gcd(0, 0), 0);
    for (int v : {1, 2, 133, 497, INT_MAX})
        EXPECT_EQ(arith::binary_gcd(1, v), 1) << v;
}

TEST(BinaryGcd, AgreesWithStdGcdOverTheCallersRanges)
{
    // ASSERT ends the test at the first mismatch, so a broken gcd does not report up to 250000
    // pairs.
    for (int v = 1; v <= 500; ++v)
        for (int u = 1; u <= 500; ++u)
            ASSERT_EQ(arith::binary_gcd(u, v), std::gcd(u, v)) << u << ", " << v;
}

// One argument small and the other large, and each side of the powers of two
// (where the shared factor k and the halvings change), up to 2^31 - 1.
TEST(BinaryGcd, MixedSizesAndEachSideOfThePowersOfTwo)
{
    std::vector<int> large = {46340, 46341, 57648, 65535, 65536, 1 << 30, INT_MAX - 1, INT_MAX};
    // k stops at 30 because 2^31 does not fit in an int; the smallest entry is 2^1 - 1 = 1, so no
    // zero enters here.
    for (int k = 1; k <= 30; ++k)
        for (int d : {-1, 0, 1})
            large.push_back((1 << k) + d);
    for (int u = 1; u <= 64; ++u)
        for (int v : large) {
            ASSERT_EQ(arith::binary_gcd(u, v), std::gcd(u, v)) << u << ", " << v;
            ASSERT_EQ(arith::binary_gcd(v, u), std::gcd(u, v)) << v << ", " << u;
        }
}

TEST(BinaryGcd, UnitsModulo133)
{
    // 133 = 7 * 19, so of 1..132 the 18 multiples of 7 and 6 multiples of 19 drop out: 132 - 24 =
    // 108.
    int units = 0;
    for (int j = 1; j <= 132; ++j)
        units += arith::binary_gcd(j, 133) == 1;
    EXPECT_EQ(units, 108);
}

TEST(BinaryGcd, ZeroAndNegativeArgumentsTerminateWithTheGcd)
{
    struct Case {
        int u, v, expected;
    };
    const Case cases[] = {
        {0, 5, 5}, {5, 0, 5}, {0, 12, 12}, {0, -12, 12},
        {-12, 18, 6}, {12, -18, 6}, {-12, -18, 6}, {-7, -7, 7}, {-1, 1, 1},
        {INT_MIN, 6, 2}, {INT_MIN, INT_MAX, 1}, {0, INT_MAX, INT_MAX},
        {INT_MIN, 0, INT_MIN},  // 2^31 has no int value
    };
    for (const Case& t : cases)
        EXPECT_EQ(arith::binary_gcd(t.u, t.v), t.expected) << t.u << ", " << t.v;
}

} // namespace
