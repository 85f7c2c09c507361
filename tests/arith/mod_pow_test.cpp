#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "reference.h"

namespace {

// The Legendre symbol (a/p) from the table of squares modulo the odd prime p:
// 0 when p divides a, +1 for a non-zero square, -1 otherwise.
std::vector<int> legendre_by_squares(int p)
{
    std::vector<int> symbol(p, -1);
    symbol[0] = 0;
    for (std::int64_t x = 1; x < p; ++x)
        symbol[x * x % p] = 1;
    return symbol;
}

struct PowCase {
    int a, b, c, expected;
};

TEST(ModPow, EulerPowersModulo36097EmptyExponentsAndUnreducedBases)
{
    const PowCase cases[] = {
        {9961, 18048, 36097, 1},     // 9961 is a residue modulo 36097
        {5, 18048, 36097, 36096},    // 5 is not
        {7, 0, 5, 1},                // no pass is made
        {7, -3, 5, 1},
        {17, 1, 3, 2},               // a base above the modulus
        {17, 8, 17, 0},              // p divides the base
        {2, 10, 1000, 24},
        {36096, 2, 36097, 1},        // the largest square, 36096^2 = 1302921216
    };
    for (const PowCase& t : cases)
        EXPECT_EQ(arith::mod_pow(t.a, t.b, t.c), t.expected) << t.a << "^" << t.b << " mod " << t.c;
}

TEST(ModPow, AgreesWithPlainPowersForUnreducedBases)
{
    // Bases up to several times the modulus, as primes_17_square passes them.
    for (int c : {3, 5, 7, 89, 97, 499})
        for (int a : {0, 1, 2, 17, c - 1, c, c + 1, 3 * c + 2})
            for (int b = 0; b <= 40; ++b)
                EXPECT_EQ(arith::mod_pow(a, b, c), power_mod(a, b, c)) << a << "^" << b << " mod " << c;
}

// The exponent rule changes at b = 0 (no pass), the parity test at every bit
// (b = 2^k - 1 and 2^k), the residues at 0, 1 and c - 1, the unreduced base
// at c and c + 1, and the width at c = 46341, whose largest residue squares to
// 46340^2 = 2147395600, just below 2^31 - 1.
TEST(ModPow, ExponentsAndOperandsAtTheirBounds)
{
    for (int c : {1, 2, 3, 89, 36097, 46337, 46341})
        for (int a : {0, 1, 2, c - 2, c - 1, c, c + 1})
            for (int b : {-1, 0, 1, 2, 3, 4, 7, 8, 15, 16, 18048, 46340}) {
                if (a < 0 || a > 46340)
                    continue;
                EXPECT_EQ(arith::mod_pow(a, b, c), b <= 0 ? 1 : power_mod(a, b, c)) << a << "^" << b << " mod " << c;
            }
}

TEST(ModPow, ModulusOneGivesZeroForPositiveExponents)
{
    EXPECT_EQ(arith::mod_pow(5, 3, 1), 0);
    EXPECT_EQ(arith::mod_pow(5, 0, 1), 1);  // 1 for b <= 0, unreduced
}

TEST(EulerCriterion, ResiduesAndNonResidues)
{
    struct Case {
        int a, p, expected;
    };
    const Case cases[] = {
        {9961, 36097, 1}, {22, 89, 1}, {5, 36097, -1}, {3, 89, -1}, {17, 3, -1},
        {17, 17, -1},  // p divides a: the power is 0
        {2, 36097, 1}, {3, 36097, 1}, {4, 36097, 1},  // 5 is the least non-residue
        {2, 89, 1},
    };
    for (const Case& t : cases)
        EXPECT_EQ(arith::euler_criterion(t.a, t.p), t.expected) << t.a << " mod " << t.p;
}

// Against the squares modulo p, at the first and last residues, p itself and
// the unreduced p + 1, from the smallest odd prime to the largest below the
// width bound of arith::mod_pow.
TEST(EulerCriterion, AgreesWithTheSquaresAtTheEndsOfTheResidues)
{
    for (int p : {3, 5, 7, 89, 36097, 46337}) {
        const std::vector<int> legendre = legendre_by_squares(p);
        for (int a : {0, 1, 2, 3, p - 3, p - 2, p - 1, p, p + 1}) {
            const int expected = legendre[a % p] == 1 ? 1 : -1;  // p | a: the power is 0
            EXPECT_EQ(arith::euler_criterion(a, p), expected) << a << " mod " << p;
        }
    }
}

TEST(EulerCriterion, HalfOfTheUnitsAreResidues)
{
    for (int p : {3, 5, 7, 11, 89, 97}) {
        int residues = 0;
        for (int a = 1; a < p; ++a)
            residues += arith::euler_criterion(a, p) == 1;
        EXPECT_EQ(residues, (p - 1) / 2) << p;
    }
}

TEST(LeastNonresidue, FirstNonResidueOfEachPrime)
{
    EXPECT_EQ(arith::least_nonresidue(36097), 5);
    EXPECT_EQ(arith::least_nonresidue(89), 3);
    EXPECT_EQ(arith::least_nonresidue(3), 2);
    EXPECT_EQ(arith::least_nonresidue(7), 3);
    EXPECT_EQ(arith::least_nonresidue(23), 5);
    EXPECT_EQ(arith::least_nonresidue(57649, arith::euler_criterion_guarded), 13);
}

// The least h >= 2 with (h/p) = -1, against the squares, for every odd prime
// below 1500 (where the least non-residue reaches 2, 3, 5, 7, 11 and 13) and for
// the guarded criterion on primes above the plain routines' bound.
TEST(LeastNonresidue, AgreesWithTheSquaresForEveryPrimeBelow1500)
{
    for (int p = 3; p < 1500; p += 2) {
        if (!is_prime_by_trial_division(p))
            continue;
        const std::vector<int> legendre = legendre_by_squares(p);
        int expected = 2;
        while (legendre[expected] == 1)
            ++expected;
        EXPECT_EQ(arith::least_nonresidue(p), expected) << p;
    }
    for (int p : {46349, 57649, 65521}) {
        const std::vector<int> legendre = legendre_by_squares(p);
        int expected = 2;
        while (legendre[expected] == 1)
            ++expected;
        EXPECT_EQ(arith::least_nonresidue(p, arith::euler_criterion_guarded), expected) << p;
    }
}

TEST(IntPow, Counts)
{
    EXPECT_EQ(arith::int_pow(2, 0), 1);
    EXPECT_EQ(arith::int_pow(3, 1), 3);
    EXPECT_EQ(arith::int_pow(2, 7), 128);
    EXPECT_EQ(arith::int_pow(7, 3), 343);
    EXPECT_EQ(arith::int_pow(-2, 3), -8);
    EXPECT_EQ(arith::int_pow(0, 0), 1);
}

// Counts 0, 1 and 2, where the loop makes no pass, none or one, and the largest
// powers that fit in 32 bits.
TEST(IntPow, FirstCountsAndTheLargestPowersThatFit)
{
    struct Case {
        int a, n, expected;
    };
    const Case cases[] = {
        {5, 0, 1}, {5, 1, 5}, {5, 2, 25}, {-1, 0, 1}, {-1, 1, -1}, {-1, 2, 1}, {-1, 7, -1},
        {0, 1, 0}, {0, 5, 0}, {1, 1000, 1},
        {2, 30, 1073741824}, {-2, 31, -2147483647 - 1}, {3, 19, 1162261467},
        {46340, 2, 2147395600}, {1290, 3, 2146689000}, {10, 9, 1000000000},
    };
    for (const Case& t : cases)
        EXPECT_EQ(arith::int_pow(t.a, t.n), t.expected) << t.a << "^" << t.n;
}

TEST(ReduceBySubtraction, BringsNonNegativeValuesIntoRange)
{
    EXPECT_EQ(arith::reduce_by_subtraction(0, 7), 0);
    EXPECT_EQ(arith::reduce_by_subtraction(6, 7), 6);
    EXPECT_EQ(arith::reduce_by_subtraction(7, 7), 0);
    EXPECT_EQ(arith::reduce_by_subtraction(1302921216, 36097), 1);
}

// Each side of every multiple of m up to 2m + 1, and the largest product of two
// residues, against the remainder.
TEST(ReduceBySubtraction, EachSideOfTheMultiplesOfTheModulus)
{
    for (int m : {1, 2, 3, 89, 36097, 46341})
        for (int x : {0, 1, m - 1, m, m + 1, 2 * m - 1, 2 * m, 2 * m + 1, (m - 1) * (m - 1)}) {
            EXPECT_EQ(arith::reduce_by_subtraction(x, m), x % m) << x << " mod " << m;
        }
}

} // namespace
