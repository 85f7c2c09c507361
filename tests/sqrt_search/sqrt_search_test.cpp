#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "instance.h"
#include "sqrt_search.h"
#include "text.h"

namespace {

// The least x in [1, m) with x^2 = a mod m, by search; -1 when there is none.
int least_root_by_search(int a, int m)
{
    for (long long x = 1; x < m; ++x)
        if (x * x % m == a)
            return static_cast<int>(x);
    return -1;
}

// The one figure of the compiled-in run: the least root of 5 modulo 11 (the
// instance), found by search, 4 (4^2 = 16 = 5 mod 11; the other root is 7).
TEST(SqrtSearchExpectedFile, HoldsTheSmallestRoot)
{
    const int root = least_root_by_search(5, 11);
    EXPECT_EQ(figures_of(expected_transcript("sqrt_search")), (std::vector<long long>{root}));
    EXPECT_EQ(root * root % 11, 5);
    EXPECT_EQ(root, 4);
}

TEST(SqrtSearch, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(capture_stdout([] { run_sqrt_search({.a = 5, .m = 11}); }), expected_transcript("sqrt_search"));
}

TEST(SqrtSearch, NoRootIsPrintedLikeAnyResult)
{
    EXPECT_EQ(least_root_by_search(2, 11), -1);
    EXPECT_EQ(least_root_by_search(0, 4), 2);
    EXPECT_EQ(capture_stdout([] { run_sqrt_search({.a = 2, .m = 11}); }), "  -1 ");
    EXPECT_EQ(capture_stdout([] { run_sqrt_search({.a = 0, .m = 4}); }), "  2 ");
}

TEST(SqrtSearch, EveryNumberOfSmallModuliGetsItsLeastRoot)
{
    for (int m = 2; m <= 120; ++m)
        for (int a = 0; a < m; ++a)
            ASSERT_EQ(capture_stdout([=] { run_sqrt_search({.a = a, .m = m}); }),
                      "  " + std::to_string(least_root_by_search(a, m)) + " ")
                << a << " mod " << m;
}

// What sqrt_search_check says of the instance.
std::string search_verdict(int a, int m)
{
    return check_verdict({a, m});
}

TEST(SqrtSearchInstance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int a = console::program.parameters[0].value;
    const int m = console::program.parameters[1].value;
    EXPECT_EQ(search_verdict(a, m), "");
    EXPECT_EQ(capture_stdout([=] { run_sqrt_search({.a = a, .m = m}); }), expected_transcript("sqrt_search"));
}

TEST(SqrtSearchInstance, NumberMustBeBelowTheModulus)
{
    // Unreduced, a >= m is never met (the -1 of NumberIsComparedUnreduced).
    EXPECT_EQ(search_verdict(0, 2), "");
    EXPECT_EQ(search_verdict(10, 11), "");
    EXPECT_EQ(search_verdict(11, 11), "a: doit etre inferieur a m");
    EXPECT_EQ(search_verdict(16, 11), "a: doit etre inferieur a m");
    EXPECT_EQ(search_verdict(SEARCH_MODULUS_MAX - 1, SEARCH_MODULUS_MAX), "");
    EXPECT_EQ(console::program.parameters[1].most, SEARCH_MODULUS_MAX);
    EXPECT_EQ(console::program.parameters[0].most, SEARCH_MODULUS_MAX - 1);
}

TEST(SqrtSearchInstance, LargestModulusIsSearchedToTheEnd)
{
    // 2 is no square modulo 16, so none modulo 10^8: every candidate is tried.
    EXPECT_EQ(arith::smallest_square_root(2, SEARCH_MODULUS_MAX), -1);
    // 99999999 = -1 mod 10^8, no square modulo 4; 1 is the first candidate's square.
    EXPECT_EQ(arith::smallest_square_root(SEARCH_MODULUS_MAX - 1, SEARCH_MODULUS_MAX), -1);
    EXPECT_EQ(arith::smallest_square_root(1, SEARCH_MODULUS_MAX), 1);
}

} // namespace
