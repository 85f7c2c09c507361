#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "jacobi_trace.h"
#include "reference.h"
#include "text.h"

namespace {

std::string run(int a, int b)
{
    return capture_stdout([=] { run_jacobi_trace({.a = a, .b = b}); });
}

// The pairs (a', b') of the reduction of (a/b), b odd, by remainders alone:
// from x = a mod b and y = b, while x is neither 0 nor a power of 2, x'
// (x without its factors 2) and y become (y mod x', x').
std::vector<std::pair<int, int>> reduction_pairs(int a, int b)
{
    std::vector<std::pair<int, int>> pairs;
    int x = (a % b + b) % b;
    int y = b;
    while (x != 0 && (x & (x - 1)) != 0) {
        while (x % 2 == 0)
            x /= 2;
        pairs.emplace_back(y % x, x);
        y = pairs.back().second;
        x = pairs.back().first;
    }
    return pairs;
}

// The figures of the compiled-in trace against the symbols by factors: each
// step of the reduction of (70/127) (the instance), its sign the one that
// keeps sign * (a'/b') = (70/127), then (70/127) itself.
TEST(JacobiTraceExpectedFile, HoldsTheStepsAndTheSymbol)
{
    const int a = 70;
    const int b = 127;
    const int symbol = jacobi_by_factors(a, b);
    std::vector<long long> figures;
    const std::vector<std::pair<int, int>> pairs = reduction_pairs(a, b);
    ASSERT_FALSE(pairs.empty());
    for (const auto& [x, y] : pairs) {
        const int step = jacobi_by_factors(x, y);
        ASSERT_NE(step, 0) << x << "/" << y;
        figures.insert(figures.end(), {symbol * step, x, y});
    }
    figures.insert(figures.end(), {a, b, symbol});
    const std::string expected = expected_transcript("jacobi_trace");
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_FALSE(expected.ends_with("\n"));
}

TEST(JacobiTraceExpectedFile, StepsKeepTheSymbol)
{
    // (70/127) = (2/127)(5/127)(7/127) = (+1)(-1)(-1), and each traced
    // step sign * (a'/b') still equals it: -(22/35) and -(2/11) with (2/11) = -1.
    EXPECT_EQ(jacobi_by_factors(2, 127), 1);
    EXPECT_EQ(jacobi_by_factors(5, 127), -1);
    EXPECT_EQ(jacobi_by_factors(7, 127), -1);
    EXPECT_EQ(reduction_pairs(70, 127), (std::vector<std::pair<int, int>>{{22, 35}, {2, 11}}));
    const std::vector<long long> figures = figures_of(expected_transcript("jacobi_trace"));
    ASSERT_EQ(figures.size(), 9U);
    const long long symbol = figures[8];
    EXPECT_EQ(jacobi_by_factors(static_cast<int>(figures[6]), static_cast<int>(figures[7])), symbol);
    for (std::size_t step = 0; step < 6; step += 3)
        EXPECT_EQ(figures[step] * jacobi_by_factors(static_cast<int>(figures[step + 1]), static_cast<int>(figures[step + 2])),
                  symbol)
            << "step " << step / 3 + 1;
}

TEST(JacobiTrace, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(run(70, 127), expected_transcript("jacobi_trace"));
}

TEST(JacobiTrace, OtherSymbols)
{
    const struct {
        int a, b;
        const char* transcript;
    } cases[] = {
        // a = 2 at once: (2/11) = -1 since 11 = 3 mod 8, no step printed.
        {2, 11, "\n (2/11) : -1"},
        {1, 7, "\n (1/7) : 1"},
        // 7 and 15 are both 3 mod 4; the step reaches a = 1.
        {7, 15, "\n -1 (1 7)\n (7/15) : -1"},
        // 197 is reduced to 70 first, the line keeps the number as given.
        {197, 127, "\n -1 (22 35)\n -1 (2 11)\n (197/127) : 1"},
        // 14 = 0 mod 7: no symbol to reduce.
        {14, 7, "\n (14/7) : 0"},
        // A shared factor shows as a = 0 after the swap and ends with 0.
        {6, 9, "\n 1 (0 3)\n (6/9) : 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.a, c.b), c.transcript) << c.a << "/" << c.b;
}

TEST(JacobiTrace, PrintedSymbolIsEulersCriterionForAPrimeDenominator)
{
    for (const int b : {127, 131, 137}) {
        for (int a = 1; a < b; ++a) {
            const std::string out = run(a, b);
            const std::string line = "\n (" + std::to_string(a) + "/" + std::to_string(b) + ") : ";
            ASSERT_NE(out.rfind(line), std::string::npos) << out;
            EXPECT_EQ(out.substr(out.rfind(line) + line.size()), std::to_string(arith::euler_criterion(a, b))) << a << "/" << b;
        }
    }
}

console::refusal check(int a, int b)
{
    const std::vector<int> instance = {a, b};
    return console::program.check(instance);
}

TEST(JacobiTraceInstance, RefusesTheEvenDenominatorsOnly)
{
    const struct {
        int a, b;
        bool refused;
    } cases[] = {
        {70, 3, false},       {70, 4, true},          {70, 127, false},      {70, 128, true},
        {0, 9, false},        {6, 9, false},          {INT_MIN, 3, false},   {INT_MAX, INT_MAX, false},
        {70, INT_MAX - 1, true}, {-1, 1000000000, true}, {-1, 999999999, false},
    };
    for (const auto& c : cases) {
        const console::refusal got = check(c.a, c.b);
        if (c.refused) {
            EXPECT_EQ(got.index, 1) << c.a << "/" << c.b;
            EXPECT_EQ(got.condition, "doit etre impair");
        } else {
            EXPECT_EQ(got.index, -1) << c.a << "/" << c.b;
        }
    }
    EXPECT_EQ(console::program.parameters[1].least, 3);
}

// Any numerator, negative, beyond b or sharing a factor with it: the printed
// symbol is the Jacobi symbol, the traced pairs are those of the reduction by
// remainders, and every traced step sign * (a'/b') keeps the symbol.
TEST(JacobiTraceInstance, AnyNumeratorPrintsTheJacobiSymbol)
{
    for (int b = 3; b <= 99; b += 2) {
        for (int a = -2 * b; a <= 2 * b; ++a) {
            const int symbol = jacobi_by_factors(a, b);
            const std::string out = run(a, b);
            const std::string line = "\n (" + std::to_string(a) + "/" + std::to_string(b) + ") : ";
            ASSERT_TRUE(out.ends_with(line + std::to_string(symbol))) << out;
            std::vector<std::pair<int, int>> pairs;
            std::size_t from = 0;
            for (std::size_t at; (at = out.find("\n ", from)) != out.rfind(line); from = at + 1) {
                int s = 0, x = 0, y = 0;
                ASSERT_EQ(std::sscanf(out.c_str() + at, "\n %d (%d %d)", &s, &x, &y), 3) << out;
                EXPECT_EQ(s * jacobi_by_factors(x, y), symbol) << a << "/" << b << ": " << out;
                pairs.emplace_back(x, y);
            }
            EXPECT_EQ(pairs, reduction_pairs(a, b)) << a << "/" << b << ": " << out;
        }
    }
}

// The ends of the int range: 2^31 - 1 is prime, so the symbol is Euler's criterion.
TEST(JacobiTraceInstance, ExtremeValuesStayExact)
{
    const auto euler = [](std::int64_t a) {
        const int power = power_mod(a, (INT_MAX - 1) / 2, INT_MAX);
        return power == INT_MAX - 1 ? -1 : power;
    };
    for (const int a : {INT_MIN, INT_MIN + 1, -2, -1, 0, 2, 1 << 30, INT_MAX - 1, INT_MAX}) {
        const std::string out = run(a, INT_MAX);
        EXPECT_TRUE(out.ends_with(") : " + std::to_string(euler(a)))) << a << ": " << out;
    }
    // The reduction of -2^31 by 2^31 - 1 adds b twice, -1 then 2^31 - 2: the
    // same steps as for 2^31 - 2, only the result line shows a as given.
    std::string shifted = run(INT_MAX - 1, INT_MAX);
    const std::size_t at = shifted.rfind("(2147483646/");
    ASSERT_NE(at, std::string::npos) << shifted;
    shifted.replace(at + 1, 10, "-2147483648");
    EXPECT_EQ(run(INT_MIN, INT_MAX), shifted);
}

// What the trace reports is what it prints: each step's sign and pair, then
// the symbol, make the transcript again.
TEST(JacobiTraceReport, EachLineIsReportedWithItsNumbers)
{
    for (const jacobi_trace_instance instance : {jacobi_trace_instance{70, 127}, jacobi_trace_instance{6, 9},
                                                 jacobi_trace_instance{-1, 127}, jacobi_trace_instance{0, 127}}) {
        std::string rebuilt;
        const std::string out = capture_stdout([&] {
            trace_jacobi(instance,
                         {.step = [&](const arith::jacobi_step& s) {
                              rebuilt += "\n " + std::to_string(s.sign) + " (" + std::to_string(s.a) + " " +
                                         std::to_string(s.b) + ")";
                          },
                          .symbol = [&](int symbol) {
                              rebuilt += "\n (" + std::to_string(instance.a) + "/" + std::to_string(instance.b) +
                                         ") : " + std::to_string(symbol);
                          }});
        });
        EXPECT_EQ(out, rebuilt) << instance.a << "/" << instance.b;
        EXPECT_EQ(out, capture_stdout([=] { run_jacobi_trace(instance); }));
    }
}

} // namespace
