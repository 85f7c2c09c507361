#include <string>

#include <gtest/gtest.h>

#include "arith.h"
#include "capture.h"
#include "reference.h"

namespace {

TEST(Jacobi, QuotedCases)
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
        EXPECT_EQ(jacobi(t.a, t.b), t.expected) << "(" << t.a << "/" << t.b << ")";
}

TEST(Jacobi, MinusOneFollowsNModFour)
{
    for (int n = 3; n < 500; n += 2)
        EXPECT_EQ(jacobi(n - 1, n), n % 4 == 1 ? 1 : -1) << n;
}

TEST(Jacobi, AgreesWithTheProductOfLegendreSymbols)
{
    for (int b = 3; b <= 499; b += 2)
        for (int a = 2; a < b; ++a)
            ASSERT_EQ(jacobi(a, b), jacobi_by_factors(a, b)) << "(" << a << "/" << b << ")";
}

TEST(Jacobi, DenominatorsWithoutASymbolTerminate)
{
    EXPECT_EQ(jacobi(5, 1), 1);
    for (int b : {0, -1, -7, 2, 4, 128})
        EXPECT_EQ(jacobi(5, b), 0) << b;
}

TEST(JacobiTraced, TraceOf70Over127)
{
    int result = 0;
    const std::string trace = capture_stdout([&] { result = jacobi_traced(70, 127); });
    EXPECT_EQ(trace, "\n -1 (22 35)\n -1 (2 11)");
    EXPECT_EQ(result, 1);
}

TEST(JacobiTraced, AgreesWithJacobiOnCoprimePairs)
{
    for (int b = 3; b <= 199; b += 2)
        for (int a = -b; a < 2 * b; ++a) {
            if (jacobi(a, b) == 0)
                continue;
            int traced = 0;
            capture_stdout([&] { traced = jacobi_traced(a, b); });
            ASSERT_EQ(traced, jacobi(a, b)) << "(" << a << "/" << b << ")";
        }
}

TEST(JacobiTraced, SharedFactorEndsWithZero)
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
        const std::string trace = capture_stdout([&] { result = jacobi_traced(t.a, t.b); });
        EXPECT_EQ(result, 0) << t.a << "/" << t.b;
        EXPECT_EQ(trace, t.trace) << t.a << "/" << t.b;
    }
}

TEST(JacobiTraced, DenominatorsWithoutASymbolTerminate)
{
    EXPECT_EQ(jacobi_traced(5, 1), 1);
    for (int b : {0, -3, 2, 10})
        EXPECT_EQ(capture_stdout([&] { EXPECT_EQ(jacobi_traced(5, b), 0); }), "") << b;
}

} // namespace
