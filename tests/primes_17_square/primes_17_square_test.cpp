#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "primes_17_square.h"
#include "reference.h"
#include "text.h"

namespace {

const std::string header_17 = "\n\n  17 est un carr\xC3\xA9 pour p = ";

// The odd primes 3 <= p <= limit, other than excluded, that pass the rule.
std::vector<int> odd_primes_where(int limit, int excluded, const std::function<bool(int)>& rule)
{
    std::vector<int> primes;
    for (int p = 3; p <= limit; ++p)
        if (is_prime_by_trial_division(p) && p != excluded && rule(p))
            primes.push_back(p);
    return primes;
}

// 17 = 1 mod 4: 17 is a square modulo p exactly when p is a square modulo 17.
bool square_mod_17(int p)
{
    const std::array squares{1, 2, 4, 8, 9, 13, 15, 16};
    return std::find(squares.begin(), squares.end(), p % 17) != squares.end();
}

std::string run(std::span<int> table, int number, int limit)
{
    return capture_stdout([&] { run_primes_17_square(table, number, limit); });
}

std::string run(int number, int limit)
{
    std::array<int, 1000> table{};
    return run(table, number, limit);
}

// The figures of the compiled-in run: 17, then the nine odd primes below 100
// modulo which it is a square; the header's é is the two bytes of UTF-8.
TEST(Primes17SquareExpectedFile, HoldsTheNumberAndItsNinePrimes)
{
    const std::string expected = expected_transcript("primes_17_square");
    EXPECT_EQ(figures_of(expected), (std::vector<long long>{17, 13, 19, 43, 47, 53, 59, 67, 83, 89}));
    EXPECT_NE(expected.find("carr\xC3\xA9 pour"), std::string::npos);
}

TEST(Primes17SquareExpectedFile, ListsThePrimesThatAreSquaresModulo17)
{
    const std::string expected = expected_transcript("primes_17_square");
    ASSERT_TRUE(expected.starts_with(header_17));
    const std::vector<int> listed = numbers_of(expected.substr(header_17.size()));
    EXPECT_EQ(listed, odd_primes_where(97, 17, square_mod_17));
    EXPECT_TRUE(expected.ends_with("89 "));
}

TEST(Primes17Square, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(run(17, 100), expected_transcript("primes_17_square"));
}

TEST(Primes17Square, WholeTableFollowsReciprocity)
{
    // Limit 999, the largest the 1000 entries hold: the primes up to 997.
    const std::string out = run(17, 999);
    ASSERT_TRUE(out.starts_with(header_17)) << out;
    EXPECT_EQ(numbers_of(out.substr(header_17.size())), odd_primes_where(997, 17, square_mod_17));
}

TEST(Primes17Square, OtherNumbers)
{
    const struct {
        int number;
        std::function<bool(int)> rule;
    } cases[] = {
        // 5 and 13 are 1 mod 4: p a square modulo them; 5 and 13 themselves give 0.
        {5, [](int p) { return p % 5 == 1 || p % 5 == 4; }},
        {13, [](int p) { const int r = p % 13; return r == 1 || r == 3 || r == 4 || r == 9 || r == 10 || r == 12; }},
        // (2/p) = 1 for p = +-1 mod 8.
        {2, [](int p) { return p % 8 == 1 || p % 8 == 7; }},
        // 1 is a square modulo every prime.
        {1, [](int) { return true; }},
    };
    for (const auto& c : cases) {
        const std::string header = "\n\n  " + std::to_string(c.number) + " est un carr\xC3\xA9 pour p = ";
        const std::string out = run(c.number, 500);
        ASSERT_TRUE(out.starts_with(header)) << out;
        EXPECT_EQ(numbers_of(out.substr(header.size())), odd_primes_where(500, c.number, c.rule)) << c.number;
    }
}

TEST(Primes17Square, SmallLimits)
{
    const struct {
        int limit;
        const char* primes;
    } cases[] = {
        {-5, ""}, {0, ""}, {1, ""},
        // 2 is never examined.
        {2, ""}, {12, ""}, {13, "13 "}, {18, "13 "}, {19, "13 19 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(17, c.limit), header_17 + c.primes) << c.limit;
}

// The table lies at the front of a larger array whose tail holds a sentinel.
TEST(Primes17Square, NeverWritesPastTheTable)
{
    constexpr int sentinel = -3;
    const struct {
        std::size_t size;
        int limit;
        std::string transcript;
    } cases[] = {
        {1000, 1000, "\n\n limite 1000 : le tableau n'a que 1000 entrees "},
        {50, 100, "\n\n limite 100 : le tableau n'a que 50 entrees "},
        {50, 50, "\n\n limite 50 : le tableau n'a que 50 entrees "},
        {50, 49, header_17 + "13 19 43 47 "},
        {1, 0, header_17},
        {0, 0, "\n\n limite 0 : le tableau n'a que 0 entrees "},
    };
    for (const auto& c : cases) {
        std::vector<int> memory(c.size + 16, 0);
        std::fill(memory.begin() + c.size, memory.end(), sentinel);
        EXPECT_EQ(run(std::span(memory).first(c.size), 17, c.limit), c.transcript) << c.size << " " << c.limit;
        EXPECT_TRUE(std::all_of(memory.begin() + c.size, memory.end(), [](int x) { return x == sentinel; }))
            << c.size << " " << c.limit;
    }
}

// At the ends of the ranges the listing is still Euler's criterion, computed
// apart in 64 bits: the unreduced square of a = PRIMES_A_MAX is exact, and
// 1009, a prime past the table, is a unit modulo every p listed.
TEST(Primes17SquareInstance, LargestNumbersOverTheWholeTable)
{
    const console::parameter& a = console::program.parameters[0];
    const console::parameter& limit = console::program.parameters[1];
    EXPECT_EQ(limit.most, PRIME_TABLE_SIZE - 1);
    EXPECT_LE(a.most, arith::PLAIN_FACTOR_MAX);
    EXPECT_EQ(a.least, 0);
    for (const int number : {a.most, 1009, 0}) {
        const std::string header = "\n\n  " + std::to_string(number) + " est un carr\xC3\xA9 pour p = ";
        const std::string out = run(number, limit.most);
        ASSERT_TRUE(out.starts_with(header)) << out;
        const auto euler_says_square = [&](int p) { return power_mod(number, (p - 1) / 2, p) == 1; };
        EXPECT_EQ(numbers_of(out.substr(header.size())), odd_primes_where(limit.most, 0, euler_says_square))
            << number;
    }
}

TEST(Primes17SquareInstance, EveryValueInTheRangesIsAccepted)
{
    for (const int number : {0, 1, 17, PRIMES_A_MAX})
        for (const int limit : {0, 1, 2, 3, 100, PRIME_TABLE_SIZE - 1}) {
            const std::vector<int> instance = {number, limit};
            EXPECT_EQ(console::program.check(instance).index, -1) << number << " " << limit;
        }
}

} // namespace
