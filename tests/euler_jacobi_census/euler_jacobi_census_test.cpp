#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "euler_jacobi_census.h"
#include "reference.h"
#include "text.h"

namespace {

int agreements_by_definition(int n)
{
    int count = 0;
    for (int i = 2; i < n; ++i)
        if ((jacobi_by_factors(i, n) + n) % n == power_mod(i, (n - 1) / 2, n))
            ++count;
    return count;
}

struct Block {
    int n;
    int count;
    int half;
    std::string text;
    bool equal;         // the count is phi/2
    std::string ratio;  // as printed, three decimals
};

// The blocks "\n  N= %d\n\n **** %d cas d'egalite  phi/2 = %d..." of a transcript.
std::vector<Block> blocks_of(const std::string& transcript)
{
    const std::string head = "\n  N= ";
    const std::string summary = "\n\n Nombre de composites)";
    std::vector<Block> blocks;
    for (std::size_t at = transcript.find(head); at != std::string::npos;) {
        std::size_t next = transcript.find(head, at + 1);
        const std::size_t end = next != std::string::npos ? next : transcript.find(summary, at);
        Block block{0, 0, 0, transcript.substr(at, end - at), false, ""};
        const std::size_t ratio = block.text.find("rapport=");
        if (std::sscanf(block.text.c_str(), "\n  N= %d\n\n **** %d cas d'egalite  phi/2 = %d", &block.n,
                        &block.count, &block.half) != 3 ||
            ratio == std::string::npos)
            ADD_FAILURE() << "unreadable block: " << block.text;
        else
            block.ratio = block.text.substr(ratio + 8);
        block.equal = block.text.find("*** EGALITE ***") != std::string::npos;
        blocks.push_back(block);
        at = next;
    }
    return blocks;
}

std::string line(int n, int count, int half, const char* marker, const char* ratio)
{
    return "\n  N= " + std::to_string(n) + "\n\n **** " + std::to_string(count) + " cas d'egalite  phi/2 = " +
           std::to_string(half) + marker + "    rapport=" + ratio;
}

// A ratio as the census prints it, three decimals.
std::string three_decimals(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

// The odd composites from 3 to last, by trial division.
std::vector<int> odd_composites_up_to(int last)
{
    std::vector<int> composites;
    for (int n = 3; n <= last; n += 2)
        if (!is_prime_by_trial_division(n))
            composites.push_back(n);
    return composites;
}

// The figures of the compiled-in run against the census computed apart: one
// block for each odd composite N below 500 (the instance), by trial division;
// its agreements counted by definition, phi(N)/2 by counting the units, the
// equality marker exactly when they are equal (the count never passes
// phi(N)/2 here) and the ratio; then the number of composites and the mean
// of the ratios, summed in single precision as the census sums them.
TEST(EulerJacobiCensusExpectedFile, HoldsTheFiguresOfTheCensus)
{
    const std::string expected = expected_transcript("euler_jacobi_census");
    const std::vector<Block> blocks = blocks_of(expected);
    const std::vector<int> composites = odd_composites_up_to(499);
    ASSERT_EQ(blocks.size(), composites.size());
    float sum = 0;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const Block& block = blocks[k];
        const int n = composites[k];
        const int count = agreements_by_definition(n);
        const int half = units_by_count(n) / 2;
        const double ratio = static_cast<double>(count) / half;
        EXPECT_EQ(block.n, n);
        EXPECT_EQ(block.count, count) << block.text;
        EXPECT_EQ(block.half, half) << block.text;
        EXPECT_EQ(block.equal, count == half) << block.text;
        EXPECT_LE(count, half) << block.text;
        EXPECT_EQ(block.ratio, three_decimals(ratio)) << block.text;
        sum += static_cast<float>(ratio);
    }
    char printed[32];
    std::snprintf(printed, sizeof printed, "%f", static_cast<double>(sum));
    EXPECT_STREQ(printed, "18.275204");
    // The summary: the number of composites, then the mean of the ratios.
    const std::string summary = expected.substr(expected.find("\n\n Nombre de composites)"));
    EXPECT_EQ(figures_of(summary.substr(0, summary.find('\n', 2))),
              (std::vector<long long>{static_cast<long long>(composites.size())}));
    const float mean = sum / static_cast<float>(composites.size());
    EXPECT_EQ(summary.substr(summary.rfind(" = ") + 3), three_decimals(mean) + "   phi/2");
    EXPECT_EQ(expected.find("***************************"), std::string::npos);
    EXPECT_EQ(count_occurrences(expected, "\xC3\xA9"), 1);
}

TEST(EulerJacobiCensusExpectedFile, OneBlockPerOddCompositeEqualAtThePowersOfThree)
{
    const std::vector<int> composites = odd_composites_up_to(499);
    std::vector<int> listed;
    std::vector<int> equal;
    for (const Block& block : blocks_of(expected_transcript("euler_jacobi_census"))) {
        listed.push_back(block.n);
        if (block.equal)
            equal.push_back(block.n);
    }
    EXPECT_EQ(listed, composites);
    EXPECT_EQ(listed.size(), 155U);
    EXPECT_EQ(equal, (std::vector<int>{9, 27, 81, 243}));
}

TEST(EulerJacobiCensus, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(capture_stdout([] { run_euler_jacobi_census(3, 499); }), expected_transcript("euler_jacobi_census"));
}

TEST(EulerJacobiCensus, ShortRangesEndWithTheirOwnCountAndMean)
{
    EXPECT_EQ(capture_stdout([] { run_euler_jacobi_census(3, 15); }),
              line(9, 3, 3, "*** EGALITE ***", "1.000") + line(15, 1, 4, "", "0.250") +
                  "\n\n Nombre de composites) 2\n Nombre cas d'\xC3\xA9galite = 0.625   phi/2");
    // 23 and 29 are prime and print nothing.
    EXPECT_EQ(capture_stdout([] { run_euler_jacobi_census(23, 29); }),
              line(25, 7, 10, "", "0.700") + line(27, 9, 9, "*** EGALITE ***", "1.000") +
                  "\n\n Nombre de composites) 2\n Nombre cas d'\xC3\xA9galite = 0.850   phi/2");
}

TEST(EulerJacobiCensus, MarkerFollowsTheCountAgainstHalf)
{
    struct Case {
        int count;
        int half;
        const char* printed;
        double ratio;
    };
    const Case cases[] = {
        {1, 4, "\n **** 1 cas d'egalite  phi/2 = 4    rapport=0.250", 0.25},
        {3, 3, "\n **** 3 cas d'egalite  phi/2 = 3*** EGALITE ***    rapport=1.000", 1.0},
        {5, 4, "\n **** 5 cas d'egalite  phi/2 = 4***************************    rapport=1.250", 1.25},
        {4, 3, "\n **** 4 cas d'egalite  phi/2 = 3***************************    rapport=1.333", 4.0 / 3},
        {2, 3, "\n **** 2 cas d'egalite  phi/2 = 3    rapport=0.667", 2.0 / 3},
        // An exact tie at the fourth decimal, rounded by the C library.
        {1, 16, "\n **** 1 cas d'egalite  phi/2 = 16    rapport=0.062", 0.0625},
    };
    for (const Case& c : cases) {
        double ratio = 0;
        EXPECT_EQ(capture_stdout([&] { ratio = print_agreement(c.count, c.half); }), c.printed);
        EXPECT_EQ(ratio, c.ratio) << c.printed;
    }
}

TEST(EulerJacobiCensusAgreementCount, PrimesAgreeEverywhereCompositesByDefinition)
{
    // Euler's criterion: for a prime every base 2 .. p - 1 agrees.
    for (const int p : {3, 5, 13, 97, 499})
        EXPECT_EQ(agreement_count(p), p - 2) << p;
    // For 9: the bases 3 and 6 (symbol 0, 9 | 3^4 and 6^4) and 8.
    EXPECT_EQ(agreement_count(9), 3);
    EXPECT_EQ(agreement_count(243), 81);
    EXPECT_EQ(agreement_count(341), 49);
    // 561 = 3 * 11 * 17, beyond the census: still the count by definition.
    EXPECT_EQ(agreement_count(561), agreements_by_definition(561));
}

// What compare_bases reports of each odd composite below 200, against the
// definitions: the counted bases, those sharing a factor with n (symbol 0 and
// n | i^((n-1)/2)), the first of these, and the first base that differs.
TEST(EulerJacobiCensusAgreementCount, ReportedBasesFollowTheDefinitions)
{
    for (int n = 9; n < 200; n += 2) {
        if (is_prime_by_trial_division(n))
            continue;
        census_bases wanted{n, 0, 0, 0, 0, 0, 0};
        for (int i = 2; i < n; ++i) {
            const int symbol = jacobi_by_factors(i, n);
            const int power = power_mod(i, (n - 1) / 2, n);
            if ((symbol + n) % n == power) {
                ++wanted.count;
                if (symbol == 0 && wanted.shared++ == 0)
                    wanted.first_shared = i;
            } else if (wanted.first_difference == 0) {
                wanted = {n, wanted.count, wanted.shared, wanted.first_shared, i, symbol, power};
            }
        }
        const census_bases got = compare_bases(n);
        EXPECT_EQ(got.n, n);
        EXPECT_EQ(got.count, wanted.count) << n;
        EXPECT_EQ(got.shared, wanted.shared) << n;
        EXPECT_EQ(got.first_shared, wanted.first_shared) << n;
        EXPECT_EQ(got.first_difference, wanted.first_difference) << n;
        EXPECT_EQ(got.difference_symbol, wanted.difference_symbol) << n;
        EXPECT_EQ(got.difference_power, wanted.difference_power) << n;
        // A composite always has a base that differs (Solovay-Strassen).
        EXPECT_NE(got.first_difference, 0) << n;
    }
}

// The census reports each step, in the order of its lines: the primes it
// skips, each composite and then its count, the number of composites with
// the range's end, and the mean; with no report it prints the same.
TEST(EulerJacobiCensus, ReportsEachStepInOrder)
{
    std::vector<std::string> steps;
    const census_report report{
        &steps,
        [](void* c, int n) { static_cast<std::vector<std::string>*>(c)->push_back("prime " + std::to_string(n)); },
        [](void* c, int n) { static_cast<std::vector<std::string>*>(c)->push_back("composite " + std::to_string(n)); },
        [](void* c, const census_bases& b, int half) {
            static_cast<std::vector<std::string>*>(c)->push_back("count " + std::to_string(b.n) + " " +
                                                                 std::to_string(b.count) + " " + std::to_string(half));
        },
        [](void* c, int composites, int primes, int first, int last) {
            static_cast<std::vector<std::string>*>(c)->push_back("composites " + std::to_string(composites) + " " +
                                                                 std::to_string(primes) + " " + std::to_string(first) +
                                                                 " " + std::to_string(last));
        },
        [](void* c, int composites) {
            static_cast<std::vector<std::string>*>(c)->push_back("mean " + std::to_string(composites));
        },
    };
    const std::string told = capture_stdout([&] { census(3, 16, &report); });
    EXPECT_EQ(told, capture_stdout([] { census(3, 16, nullptr); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"prime 3", "prime 5", "prime 7", "composite 9", "count 9 3 3",
                                               "prime 11", "prime 13", "composite 15", "count 15 1 4",
                                               "composites 2 5 3 15", "mean 2"}));
}

// The least limit is the first odd composite plus one: its census has one
// block, and its mean one term. The largest keeps every modulus plain.
TEST(EulerJacobiCensusInstance, RangeFromTheFirstCompositeAndPlainModuli)
{
    const console::parameter& limit = console::program.parameters[0];
    int first_composite = 3;
    while (is_prime_by_trial_division(first_composite))
        first_composite += 2;
    EXPECT_EQ(limit.least, first_composite + 1);
    EXPECT_EQ(capture_stdout([&] { run_euler_jacobi_census(3, limit.least - 1); }),
              "\n  N= 9\n\n **** 3 cas d'egalite  phi/2 = 3*** EGALITE ***    rapport=1.000"
              "\n\n Nombre de composites) 1\n Nombre cas d'\xC3\xA9galite = 1.000   phi/2");
    EXPECT_EQ(limit.most, CENSUS_LIMIT_MAX);
    EXPECT_LE(CENSUS_LIMIT_MAX - 1, arith::PLAIN_MODULUS_MAX);
    EXPECT_EQ(limit.value, 500);
    for (int n = limit.least; n <= limit.most; ++n) {
        const std::vector<int> instance = {n};
        ASSERT_EQ(console::program.check(instance).index, -1) << n;
    }
}

// The last N of the largest census, against a direct count and phi.
TEST(EulerJacobiCensusInstance, LargestModuliAgreeWithADirectCount)
{
    // 3 * 7 * 71, 5 * 13 * 23, 3 * 499.
    for (const int n : {1491, 1495, 1497}) {
        ASSERT_FALSE(is_prime_by_trial_division(n));
        int agreeing = 0;
        for (int i = 2; i <= n - 1; ++i) {
            const int euler = power_mod(i, (n - 1) / 2, n);
            const int symbol = jacobi_by_factors(i, n);
            agreeing += (symbol == -1 ? n - 1 : symbol) == euler;
        }
        EXPECT_EQ(agreement_count(n), agreeing) << n;
        EXPECT_EQ(arith::totient(n), units_by_count(n)) << n;
    }
}

} // namespace
