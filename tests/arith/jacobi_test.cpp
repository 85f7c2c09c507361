#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "reference.h"

namespace {

TEST(Jacobi, ReducesTheNumeratorThenAppliesTheRuleOfTwoAndReciprocity)
{
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {
        {70, 127, 1}, {197, 127, 1}, {-3, 7, 1},
        {3, 9, 0}, {6, 9, 0}, {14, 7, 0},
        {2, 11, -1}, {2, 15, 1}, {7, 15, -1},
        {0, 9, 0}, {1, 9, 1},
    };
    for (const Case& t : cases)
        EXPECT_EQ(arith::jacobi(t.a, t.b), t.expected) << "(" << t.a << "/" << t.b << ")";
}

TEST(Jacobi, MinusOneFollowsNModFour)
{
    for (int n = 3; n < 500; n += 2)
        EXPECT_EQ(arith::jacobi(n - 1, n), n % 4 == 1 ? 1 : -1) << n;
}

TEST(Jacobi, AgreesWithTheProductOfLegendreSymbols)
{
    for (int b = 3; b <= 499; b += 2)
        for (int a = 2; a < b; ++a)
            ASSERT_EQ(arith::jacobi(a, b), jacobi_by_factors(a, b)) << "(" << a << "/" << b << ")";
}

// The numerator is reduced by repeated addition or subtraction of b: each side
// of 0, b and 2b and of their negatives, for every odd b up to 61.
TEST(Jacobi, NumeratorsOnEachSideOfTheMultiplesOfTheDenominator)
{
    for (int b = 3; b <= 61; b += 2)
        for (int a = -3 * b; a <= 3 * b; ++a) {
            const int reduced = (a % b + b) % b;
            ASSERT_EQ(arith::jacobi(a, b), jacobi_by_factors(reduced, b)) << "(" << a << "/" << b << ")";
        }
}

// Each rule at the residue classes where it changes: (2/b) by b mod 8, the
// reciprocity sign by a and b mod 4, and a power of two of odd and even count.
TEST(Jacobi, EachRuleInEveryResidueClass)
{
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {
        {2, 3, -1}, {2, 5, -1}, {2, 7, 1}, {2, 9, 1}, {2, 11, -1}, {2, 13, -1}, {2, 15, 1}, {2, 17, 1},
        {8, 3, -1}, {8, 7, 1}, {4, 3, 1}, {4, 5, 1}, {16, 11, 1}, {32, 13, -1},
        {3, 7, -1}, {7, 3, 1},    // both = 3 mod 4: the sign flips
        {3, 5, -1}, {5, 3, -1},   // 5 = 1 mod 4: it does not
        {7, 11, -1}, {11, 7, 1},
        {5, 13, -1}, {13, 5, -1},
        {6, 7, -1}, {10, 7, -1},  // a factor 2 and an odd part together
        {1, 3, 1}, {0, 3, 0}, {3, 3, 0}, {9, 15, 0}, {35, 21, 0},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(arith::jacobi(t.a, t.b), t.expected) << "(" << t.a << "/" << t.b << ")";
        EXPECT_EQ(jacobi_by_factors(t.a, t.b), t.expected) << "(" << t.a << "/" << t.b << ")";
    }
}

TEST(Jacobi, DenominatorsWithoutASymbolTerminate)
{
    EXPECT_EQ(arith::jacobi(5, 1), 1);
    for (int b : {0, -1, -7, 2, 4, 128})
        EXPECT_EQ(arith::jacobi(5, b), 0) << b;
}

// The steps jacobi reports for (a/b), written "\n s (a b)" as jacobi_trace
// prints them, and the symbol in result.
std::string recorded;

void record(const arith::jacobi_step& step)
{
    recorded += "\n " + std::to_string(step.sign) + " (" + std::to_string(step.a) + " " + std::to_string(step.b) + ")";
}

std::string steps_of(int a, int b, int& result)
{
    recorded.clear();
    result = arith::jacobi(a, b, record);
    return recorded;
}

TEST(JacobiReport, TraceOf70Over127)
{
    int result = 0;
    const std::string trace = steps_of(70, 127, result);
    EXPECT_EQ(trace, "\n -1 (22 35)\n -1 (2 11)");
    EXPECT_EQ(result, 1);
}

TEST(JacobiReport, AgreesWithJacobiOnCoprimePairs)
{
    for (int b = 3; b <= 199; b += 2)
        for (int a = -b; a < 2 * b; ++a) {
            if (arith::jacobi(a, b) == 0)
                continue;
            int traced = 0;
            steps_of(a, b, traced);
            ASSERT_EQ(traced, arith::jacobi(a, b)) << "(" << a << "/" << b << ")";
        }
}

// Each printed line "s (a b)" is a step of the reduction: with it the symbol
// still to be found is s (a/b), so s (a/b) is the result; b is odd, 1 <= a < b,
// and b falls from line to line.
TEST(JacobiReport, EveryLineCarriesTheResult)
{
    for (int b = 3; b <= 199; b += 2)
        for (int a = 2; a < b; ++a) {
            const int expected = arith::jacobi(a, b);
            if (expected == 0)
                continue;
            int result = 0;
            const std::string trace = steps_of(a, b, result);
            ASSERT_EQ(result, expected) << "(" << a << "/" << b << ")";
            int previous_b = b;
            std::size_t at = 0;
            int s = 0, line_a = 0, line_b = 0, used = 0;
            while (at < trace.size()) {
                ASSERT_EQ(std::sscanf(trace.c_str() + at, "\n %d (%d %d)%n", &s, &line_a, &line_b, &used), 3)
                    << "(" << a << "/" << b << "): " << trace;
                at += used;
                ASSERT_TRUE(s == 1 || s == -1) << trace;
                ASSERT_EQ(line_b % 2, 1) << trace;
                ASSERT_TRUE(line_a >= 1 && line_a < line_b && line_b < previous_b) << "(" << a << "/" << b << "): " << trace;
                ASSERT_EQ(s * arith::jacobi(line_a, line_b), result) << "(" << a << "/" << b << "): " << trace;
                previous_b = line_b;
            }
        }
}

// Each step's own record: the pair it starts from carries the result, the
// factors 2 and the laws change the sign as stated, the pair it leaves is
// the next step's, and b = quotient * odd + a.
TEST(JacobiReport, EachStepRecordsItsFactorsTwoAndItsLaws)
{
    for (int b = 3; b <= 199; b += 2)
        for (int a = 2; a < b; ++a) {
            const int result = arith::jacobi(a, b);
            int sign = 1, numerator = a, denominator = b, steps = 0;
            arith::jacobi(a, b, [&](const arith::jacobi_step& step) {
                ++steps;
                ASSERT_EQ(step.sign_before, sign) << "(" << a << "/" << b << ")";
                ASSERT_EQ(step.numerator, numerator) << "(" << a << "/" << b << ")";
                ASSERT_EQ(step.denominator, denominator) << "(" << a << "/" << b << ")";
                ASSERT_EQ(step.sign_before * jacobi_by_factors(step.numerator, step.denominator), result);
                ASSERT_EQ(step.odd % 2, 1);
                ASSERT_EQ(step.odd << step.twos, step.numerator);
                const int two = denominator % 8 == 3 || denominator % 8 == 5 ? -1 : 1;
                ASSERT_EQ(step.sign_twos, step.twos % 2 == 1 ? sign * two : sign);
                const bool flips = step.odd % 4 == 3 && denominator % 4 == 3;
                ASSERT_EQ(step.sign, flips ? -step.sign_twos : step.sign_twos);
                ASSERT_EQ(step.b, step.odd);
                ASSERT_EQ(step.a, denominator % step.odd);
                sign = step.sign;
                numerator = step.a;
                denominator = step.b;
            });
            int result_traced = 0;
            steps_of(a, b, result_traced);
            ASSERT_EQ(steps, static_cast<int>(std::count(recorded.begin(), recorded.end(), '\n')));
        }
}

TEST(JacobiReport, SharedFactorEndsWithZero)
{
    struct Case {
        int a, b;
        std::string trace;
    };
    const Case cases[] = {
        {3, 9, "\n 1 (0 3)"},  // 3 = 3 mod 4 but 9 = 1 mod 4: no sign change
        {14, 7, ""},
        {21, 35, "\n 1 (14 21)\n -1 (0 7)"},  // 14 = 2 * 7 and 21 = 5 mod 8
        {6, 9, "\n 1 (0 3)"},
    };
    for (const Case& t : cases) {
        int result = 5;
        const std::string trace = steps_of(t.a, t.b, result);
        EXPECT_EQ(result, 0) << t.a << "/" << t.b;
        EXPECT_EQ(trace, t.trace) << t.a << "/" << t.b;
    }
}

TEST(JacobiReport, DenominatorsWithoutASymbolTerminate)
{
    int result = 0;
    EXPECT_EQ(steps_of(5, 1, result), "");
    EXPECT_EQ(result, 1);
    for (int b : {0, -3, 2, 10})
    {
        EXPECT_EQ(steps_of(5, b, result), "") << b;
        EXPECT_EQ(result, 0) << b;
    }
}

} // namespace
