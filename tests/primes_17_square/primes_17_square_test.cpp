#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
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
    return is_square_by_search(p % 17, 17);
}

// number is a nonzero square modulo the prime p, by search.
bool nonzero_square(int number, int p)
{
    return number % p != 0 && is_square_by_search(number % p, p);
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

// The figures of the compiled-in run against a search for squares: 17, then
// the odd primes below 100 (the instance) modulo which 17 is a nonzero square;
// the header's é is the two bytes of UTF-8.
TEST(Primes17SquareExpectedFile, HoldsTheNumberAndItsPrimes)
{
    const std::string expected = expected_transcript("primes_17_square");
    std::vector<long long> figures = {17};
    for (const int p : odd_primes_where(99, 0, [](int p) { return nonzero_square(17, p); }))
        figures.push_back(p);
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(figures.size(), 1u + 9u);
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

// What the listing reports, against a search for squares: the odd primes
// examined, those listed and the first, once the list is printed; a limit
// beyond the table is reported with the table's size instead. The printed
// output is the same with no report.
TEST(Primes17Square, ReportsItsListOrTheTableTooSmall)
{
    struct told {
        std::vector<primes_list> lists;
        std::vector<std::pair<int, std::size_t>> beyond;
    } seen;
    const primes_report report{
        &seen,
        [](void* c, int limit, std::size_t size) { static_cast<told*>(c)->beyond.emplace_back(limit, size); },
        [](void* c, const primes_list& list) { static_cast<told*>(c)->lists.push_back(list); },
    };
    for (const int number : {0, 4, 6, 17}) {
        for (const int limit : {0, 2, 3, 30, 100}) {
            seen.lists.clear();
            std::array<int, 1000> reported{};
            std::array<int, 1000> plain{};
            EXPECT_EQ(capture_stdout([&] { list_primes(reported, number, limit, &report); }),
                      capture_stdout([&] { list_primes(plain, number, limit, nullptr); }));
            ASSERT_EQ(seen.lists.size(), 1u);
            const primes_list& list = seen.lists[0];
            const std::vector<int> listed = odd_primes_where(limit, 0, [&](int p) { return nonzero_square(number, p); });
            EXPECT_EQ(list.number, number);
            EXPECT_EQ(list.limit, limit);
            EXPECT_EQ(list.examined, static_cast<int>(odd_primes_where(limit, 0, [](int) { return true; }).size()));
            EXPECT_EQ(list.listed, static_cast<int>(listed.size())) << number << " " << limit;
            EXPECT_EQ(list.first_listed, listed.empty() ? 0 : listed[0]) << number << " " << limit;
        }
    }
    std::array<int, 10> small{};
    seen.lists.clear();
    capture_stdout([&] { list_primes(small, 17, 10, &report); });
    EXPECT_TRUE(seen.lists.empty());
    EXPECT_EQ(seen.beyond, (std::vector<std::pair<int, std::size_t>>{{10, 10}}));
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

// The largest limit lets the table hold the primes up to 997, the last one
// below it: 997 is listed last exactly when the number is a nonzero square
// modulo 997, at the limit 997 itself and above it, and never below it.
TEST(Primes17SquareInstance, LastPrimeOfTheTableIsExamined)
{
    const int most = console::program.parameters[1].most;
    ASSERT_EQ(most, PRIME_TABLE_SIZE - 1);
    int last_prime = most;
    while (!is_prime_by_trial_division(last_prime))
        --last_prime;
    ASSERT_EQ(last_prime, 997);
    int square = 2;
    while (!nonzero_square(square, last_prime))
        ++square;
    int nonsquare = 2;
    while (nonzero_square(nonsquare, last_prime))
        ++nonsquare;
    for (const int limit : {last_prime - 1, last_prime, last_prime + 1, most}) {
        for (const int number : {1, square, nonsquare, 17, 0}) {
            const std::string header = "\n\n  " + std::to_string(number) + " est un carr\xC3\xA9 pour p = ";
            const std::string out = run(number, limit);
            ASSERT_TRUE(out.starts_with(header)) << out;
            const std::vector<int> listed = numbers_of(out.substr(header.size()));
            EXPECT_EQ(listed, odd_primes_where(limit, 0, [=](int p) { return nonzero_square(number, p); }))
                << number << " up to " << limit;
            const bool last_listed = !listed.empty() && listed.back() == last_prime;
            EXPECT_EQ(last_listed, limit >= last_prime && nonzero_square(number, last_prime))
                << number << " up to " << limit;
        }
    }
    // One past the table: the range refuses it, and the run would not sieve.
    const std::string past = std::to_string(most + 1);
    const char* argv[] = {"primes_17_square", "1", past.c_str()};
    int values[2];
    int status = -1;
    const std::string err = capture_stderr([&] { status = console::read_instance(console::program, 3, argv, values); });
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err, "primes_17_square: limit = 1000 : doit etre entre 0 et 999\n");
    EXPECT_EQ(run(1, most + 1), "\n\n limite 1000 : le tableau n'a que 1000 entrees ");
}

// The program's own table, run once (its sieve fills a zeroed table once):
// at the largest limit it holds the primes up to 997, which is listed last
// for the least number that is a square modulo 997.
TEST(Primes17SquareProgram, LargestLimitOnTheProgramsOwnTable)
{
    const int most = console::program.parameters[1].most;
    int square = 2;
    while (!nonzero_square(square, 997))
        ++square;
    const std::vector<int> instance = {square, most};
    const std::string out = capture_stdout([&] { console::program.run(instance); });
    const std::string header = "\n\n  " + std::to_string(square) + " est un carr\xC3\xA9 pour p = ";
    ASSERT_TRUE(out.starts_with(header)) << out;
    const std::vector<int> listed = numbers_of(out.substr(header.size()));
    EXPECT_EQ(listed, odd_primes_where(most, 0, [=](int p) { return nonzero_square(square, p); }));
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back(), 997);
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
