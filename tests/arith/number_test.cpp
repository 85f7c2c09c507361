// Primality, factorisation, the totient, inverses and square roots by search,
// against the plainest references.
#include <climits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "reference.h"

namespace {

struct Inverse {
    int a;
    int m;
    int inverse;
};

struct Search {
    int a;
    int m;
    int root;
};

TEST(IsPrime, SmallPrimesAndCompositeSquares)
{
    for (const int n : {2, 3, 5, 7, 11, 13, 499})
        EXPECT_TRUE(arith::is_prime(n)) << n;
    for (const int n : {-7, 0, 1, 4, 9, 15, 25, 35, 49, 121})
        EXPECT_FALSE(arith::is_prime(n)) << n;
}

TEST(IsPrime, AgreesWithEveryDivisorTriedUpTo20000)
{
    // Squares of either member of a pair (25, 49, 121, 169, 289, 361, ...) are
    // where an early or late bound would show.
    for (int n = 2; n <= 20000; ++n)
        ASSERT_EQ(arith::is_prime(n), is_prime_by_trial_division(n)) << n;
}

TEST(Factorize, DistinctPrimesInIncreasingOrderWithExponents)
{
    struct Case {
        int n;
        std::vector<int> primes;
        std::vector<int> exponents;
    } cases[] = {
        {360, {2, 3, 5}, {3, 2, 1}},
        {497, {7, 71}, {1, 1}},
        {243, {3}, {5}},
        {1, {}, {}},
        {2, {2}, {1}},
        {2147483647, {2147483647}, {1}},            // the largest int, prime
        {1073741824, {2}, {30}},                    // 2^30
        {223092870, {2, 3, 5, 7, 11, 13, 17, 19, 23}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},  // the most distinct primes an int holds
    };
    for (const Case& c : cases) {
        const arith::factorization f = arith::factorize(c.n);
        EXPECT_EQ(std::vector<int>(f.primes, f.primes + f.count), c.primes) << c.n;
        EXPECT_EQ(std::vector<int>(f.exponents, f.exponents + f.count), c.exponents) << c.n;
    }
}

TEST(Totient, ValuesOfTheCensusAndTheUnitCount)
{
    EXPECT_EQ(arith::totient(9), 6);
    EXPECT_EQ(arith::totient(25), 20);
    EXPECT_EQ(arith::totient(243), 162);
    EXPECT_EQ(arith::totient(497), 420);
    EXPECT_EQ(arith::totient(1), 1);
    for (int n = 1; n <= 1000; ++n)
        ASSERT_EQ(arith::totient(n), units_by_count(n)) << n;
}

TEST(ModInverse, NormalisedSignAndEdgeCases)
{
    const Inverse cases[] = {
        {6, 7, 6},     // s = -1 before normalisation: 7 is added once
        {8, 7, 1},     // unreduced a, s = 1: no normalisation
        {3, 7, 5},
        {1, 7, 1},
        {2, 17, 9},
        {5, 1, 0},     // everything is 0 modulo 1
        {0, 1, 0},
        {-4, 1, 0},
        {-1, 7, 6},    // the Euclidean steps end on the gcd -1: a s = -1
        {-3, 7, 2},    // ... or on +1
        {-8, 7, 6},
        {2, INT_MAX, 1073741824},  // the largest modulus: t reaches 2^31 - 1 exactly
        {INT_MAX - 1, INT_MAX, INT_MAX - 1},
    };
    for (const Inverse& c : cases)
        EXPECT_EQ(arith::mod_inverse(c.a, c.m), c.inverse) << c.a << " mod " << c.m;
}

TEST(ModInverse, InverseOfEveryUnit)
{
    for (int m = 1; m <= 60; ++m)
        for (int a = -130; a <= 130; ++a) {
            const int s = arith::mod_inverse(a, m);
            ASSERT_TRUE(0 <= s && s < m) << a << " mod " << m << " gives " << s;
            if (std::gcd(a, m) == 1) {
                ASSERT_EQ(((a * s) % m + m) % m, 1 % m) << a << " mod " << m << " gives " << s;
            }
        }
}

TEST(SmallestPrimeFactor, AgreesWithTrialDivision)
{
    for (int n = 2; n <= 5000; ++n) {
        int d = 2;
        while (n % d != 0)
            ++d;
        ASSERT_EQ(arith::smallest_prime_factor(n), d) << n;
    }
    EXPECT_EQ(arith::smallest_prime_factor(1369), 37); // 37^2: the factor at the square root itself
}

TEST(SmallestSquareRoot, SmallestRootOrMinusOne)
{
    // Squares modulo 11 of 1 .. 10: 1 4 9 5 3 3 5 9 4 1.
    const Search cases[] = {
        {5, 11, 4},   // 4 and 7: the smaller one
        {3, 11, 5},   // 5 and 6
        {1, 11, 1},   // the first candidate
        {9, 11, 3},
        {2, 11, -1},  // no root
        {10, 11, -1},
        {0, 11, -1},  // 0 is no candidate, and no other square is 0 modulo a prime
        {0, 4, 2},    // 2^2 = 4 = 0 mod 4
        {0, 9, 3},
        {1, 2, 1},
        {1, 8, 1},
        {4, 12, 2},   // 2, 4, 8, 10: the smallest
        {6, 7, -1},
    };
    for (const Search& c : cases)
        EXPECT_EQ(arith::smallest_square_root(c.a, c.m), c.root) << c.a << " mod " << c.m;
}

TEST(SmallestSquareRoot, NumberIsComparedUnreduced)
{
    // 16 = 5 and 12 = 1 mod 11, but no remainder modulo 11 equals 16 or 12.
    EXPECT_EQ(arith::smallest_square_root(16, 11), -1);
    EXPECT_EQ(arith::smallest_square_root(12, 11), -1);
    EXPECT_EQ(arith::smallest_square_root(11, 11), -1);
    EXPECT_EQ(arith::smallest_square_root(-6, 11), -1);
}

TEST(SmallestSquareRoot, ModulusWithoutCandidates)
{
    for (int m : {1, 0, -1, -11})
        for (int a : {0, 1, 5})
            EXPECT_EQ(arith::smallest_square_root(a, m), -1) << a << " mod " << m;
}

TEST(SmallestSquareRoot, SquaresBeyondThirtyTwoBits)
{
    // From i = 46341 on, i * i passes 2^31 - 1: the search must still see the
    // right remainders. 100003 is prime and 50000^2 = 2500000000 = 25003 mod
    // 100003, so 25003 has the roots 50000 and 50003 only.
    EXPECT_EQ(arith::smallest_square_root(25003, 100003), 50000);
    // 2 is no square modulo 16, hence none modulo 50000 = 16 * 3125: every
    // candidate up to 49999 is tried.
    EXPECT_EQ(arith::smallest_square_root(2, 50000), -1);
}

} // namespace
