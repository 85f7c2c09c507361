#include <gtest/gtest.h>

#include "arith.h"
#include "reference.h"

namespace {

struct PowCase {
    int a, b, c, expected;
};

TEST(ModPow, QuotedCases)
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
        EXPECT_EQ(mod_pow(t.a, t.b, t.c), t.expected) << t.a << "^" << t.b << " mod " << t.c;
}

TEST(ModPow, AgreesWithPlainPowersForUnreducedBases)
{
    // Bases up to several times the modulus, as primes_17_square passes them.
    for (int c : {3, 5, 7, 89, 97, 499})
        for (int a : {0, 1, 2, 17, c - 1, c, c + 1, 3 * c + 2})
            for (int b = 0; b <= 40; ++b)
                EXPECT_EQ(mod_pow(a, b, c), power_mod(a, b, c)) << a << "^" << b << " mod " << c;
}

TEST(ModPow, ModulusOneGivesZeroForPositiveExponents)
{
    EXPECT_EQ(mod_pow(5, 3, 1), 0);
    EXPECT_EQ(mod_pow(5, 0, 1), 1);  // 1 for b <= 0, unreduced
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
        EXPECT_EQ(euler_criterion(t.a, t.p), t.expected) << t.a << " mod " << t.p;
}

TEST(EulerCriterion, HalfOfTheUnitsAreResidues)
{
    for (int p : {3, 5, 7, 11, 89, 97}) {
        int residues = 0;
        for (int a = 1; a < p; ++a)
            residues += euler_criterion(a, p) == 1;
        EXPECT_EQ(residues, (p - 1) / 2) << p;
    }
}

TEST(LeastNonresidue, FirstNonResidueOfEachPrime)
{
    EXPECT_EQ(least_nonresidue(36097), 5);
    EXPECT_EQ(least_nonresidue(89), 3);
    EXPECT_EQ(least_nonresidue(3), 2);
    EXPECT_EQ(least_nonresidue(7), 3);
    EXPECT_EQ(least_nonresidue(23), 5);
    EXPECT_EQ(least_nonresidue(57649, euler_criterion_guarded), 13);
}

TEST(IntPow, Counts)
{
    EXPECT_EQ(int_pow(2, 0), 1);
    EXPECT_EQ(int_pow(3, 1), 3);
    EXPECT_EQ(int_pow(2, 7), 128);
    EXPECT_EQ(int_pow(7, 3), 343);
    EXPECT_EQ(int_pow(-2, 3), -8);
    EXPECT_EQ(int_pow(0, 0), 1);
}

TEST(ReduceBySubtraction, BringsNonNegativeValuesIntoRange)
{
    EXPECT_EQ(reduce_by_subtraction(0, 7), 0);
    EXPECT_EQ(reduce_by_subtraction(6, 7), 6);
    EXPECT_EQ(reduce_by_subtraction(7, 7), 0);
    EXPECT_EQ(reduce_by_subtraction(1302921216, 36097), 1);
}

} // namespace
