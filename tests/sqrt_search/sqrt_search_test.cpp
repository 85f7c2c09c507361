#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "instance.h"
#include "sqrt_search.h"
#include "text.h"

namespace {

// The one figure of the compiled-in run: the root 4 of 5 modulo 11
// (4^2 = 16 = 5 mod 11; the other root is 7).
TEST(SqrtSearchExpectedFile, HoldsTheSmallestRoot)
{
    EXPECT_EQ(figures_of(expected_transcript("sqrt_search")), (std::vector<long long>{4}));
    EXPECT_EQ(4 * 4 % 11, 5);
}

TEST(SqrtSearch, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(capture_stdout([] { run_sqrt_search(5, 11); }), expected_transcript("sqrt_search"));
}

struct Search {
    int a;
    int m;
    int root;
};

TEST(SqrtModSearch, SmallestRootOrMinusOne)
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
        EXPECT_EQ(sqrt_mod_search(c.a, c.m), c.root) << c.a << " mod " << c.m;
}

TEST(SqrtModSearch, NumberIsComparedUnreduced)
{
    // 16 = 5 and 12 = 1 mod 11, but no remainder modulo 11 equals 16 or 12.
    EXPECT_EQ(sqrt_mod_search(16, 11), -1);
    EXPECT_EQ(sqrt_mod_search(12, 11), -1);
    EXPECT_EQ(sqrt_mod_search(11, 11), -1);
    EXPECT_EQ(sqrt_mod_search(-6, 11), -1);
}

TEST(SqrtModSearch, ModulusWithoutCandidates)
{
    for (int m : {1, 0, -1, -11})
        for (int a : {0, 1, 5})
            EXPECT_EQ(sqrt_mod_search(a, m), -1) << a << " mod " << m;
}

TEST(SqrtModSearch, SquaresBeyondThirtyTwoBits)
{
    // From i = 46341 on, i * i passes 2^31 - 1: the search must still see the
    // right remainders. 100003 is prime and 50000^2 = 2500000000 = 25003 mod
    // 100003, so 25003 has the roots 50000 and 50003 only.
    EXPECT_EQ(sqrt_mod_search(25003, 100003), 50000);
    // 2 is no square modulo 16, hence none modulo 50000 = 16 * 3125: every
    // candidate up to 49999 is tried.
    EXPECT_EQ(sqrt_mod_search(2, 50000), -1);
}

TEST(SqrtSearch, NoRootIsPrintedLikeAnyResult)
{
    EXPECT_EQ(capture_stdout([] { run_sqrt_search(2, 11); }), "  -1 ");
    EXPECT_EQ(capture_stdout([] { run_sqrt_search(0, 4); }), "  2 ");
}

// What sqrt_search_check says of the instance.
std::string search_verdict(int a, int m)
{
    return check_verdict(sqrt_search_parameters, sqrt_search_check, {a, m});
}

TEST(SqrtSearchInstance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(sqrt_search_parameters), "");
    const int a = sqrt_search_parameters[0].value;
    const int m = sqrt_search_parameters[1].value;
    EXPECT_EQ(search_verdict(a, m), "");
    EXPECT_EQ(capture_stdout([=] { run_sqrt_search(a, m); }), expected_transcript("sqrt_search"));
}

TEST(SqrtSearchInstance, NumberMustBeBelowTheModulus)
{
    // Unreduced, a >= m is never met (the -1 of NumberIsComparedUnreduced).
    EXPECT_EQ(search_verdict(0, 2), "");
    EXPECT_EQ(search_verdict(10, 11), "");
    EXPECT_EQ(search_verdict(11, 11), "a: doit etre inferieur a m");
    EXPECT_EQ(search_verdict(16, 11), "a: doit etre inferieur a m");
    EXPECT_EQ(search_verdict(SEARCH_MODULUS_MAX - 1, SEARCH_MODULUS_MAX), "");
    EXPECT_EQ(sqrt_search_parameters[1].most, SEARCH_MODULUS_MAX);
    EXPECT_EQ(sqrt_search_parameters[0].most, SEARCH_MODULUS_MAX - 1);
}

TEST(SqrtSearchInstance, LargestModulusIsSearchedToTheEnd)
{
    // 2 is no square modulo 16, so none modulo 10^8: every candidate is tried.
    EXPECT_EQ(sqrt_mod_search(2, SEARCH_MODULUS_MAX), -1);
    // 99999999 = -1 mod 10^8, no square modulo 4; 1 is the first candidate's square.
    EXPECT_EQ(sqrt_mod_search(SEARCH_MODULUS_MAX - 1, SEARCH_MODULUS_MAX), -1);
    EXPECT_EQ(sqrt_mod_search(1, SEARCH_MODULUS_MAX), 1);
}

} // namespace
