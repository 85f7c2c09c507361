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

// The figures of the compiled-in run: the blocks of the first and last
// composites and of those between whose counts the census follows, then the
// 155 composites and the mean ratio 0.118.
TEST(EulerJacobiCensusExpectedFile, HoldsTheFiguresOfTheCensus)
{
    const std::string expected = expected_transcript("euler_jacobi_census");
    const std::vector<Block> blocks = blocks_of(expected);
    ASSERT_EQ(blocks.size(), 155U);
    EXPECT_EQ(blocks.front().n, 9);
    EXPECT_EQ(blocks[1].n, 15);
    EXPECT_EQ(blocks.back().n, 497);
    const struct {
        int n, count, half;
        bool equal;
        const char* ratio;
    } figures[] = {
        {9, 3, 3, true, "1.000"},       {15, 1, 4, false, "0.250"},     {25, 7, 10, false, "0.700"},
        {35, 1, 12, false, "0.083"},    {49, 11, 21, false, "0.524"},   {51, 1, 16, false, "0.062"},
        {91, 17, 36, false, "0.472"},   {243, 81, 81, true, "1.000"},   {341, 49, 150, false, "0.327"},
        {459, 9, 144, false, "0.062"},  {481, 71, 216, false, "0.329"}, {497, 1, 210, false, "0.005"},
    };
    for (const auto& f : figures) {
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.n == f.n; });
        ASSERT_NE(block, blocks.end()) << f.n;
        EXPECT_EQ(block->count, f.count) << f.n;
        EXPECT_EQ(block->half, f.half) << f.n;
        EXPECT_EQ(block->equal, f.equal) << f.n;
        EXPECT_EQ(block->ratio, f.ratio) << f.n;
    }
    // The summary: the number of composites, then the mean of the ratios.
    const std::string summary = expected.substr(expected.find("\n\n Nombre de composites)"));
    EXPECT_EQ(figures_of(summary.substr(0, summary.find('\n', 2))), (std::vector<long long>{155}));
    EXPECT_EQ(summary.substr(summary.rfind(" = ") + 3, 5), "0.118");
    EXPECT_EQ(expected.find("***************************"), std::string::npos);
    EXPECT_EQ(count_occurrences(expected, "\xC3\xA9"), 1);
}

TEST(EulerJacobiCensusExpectedFile, OneBlockPerOddCompositeEqualAtThePowersOfThree)
{
    std::vector<int> composites;
    for (int n = 3; n <= 499; n += 2)
        if (!is_prime_by_trial_division(n))
            composites.push_back(n);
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

// Every count and phi/2 of the file by definition, and the single-precision
// sum of the ratios that the mean 0.118 comes from.
TEST(EulerJacobiCensusExpectedFile, EveryBlockAgreesWithADirectCount)
{
    float sum = 0;
    for (const Block& block : blocks_of(expected_transcript("euler_jacobi_census"))) {
        EXPECT_EQ(block.half, units_by_count(block.n) / 2) << block.text;
        EXPECT_EQ(block.count, agreements_by_definition(block.n)) << block.text;
        sum += static_cast<float>(static_cast<double>(block.count) / block.half);
    }
    char printed[32];
    std::snprintf(printed, sizeof printed, "%f", static_cast<double>(sum));
    EXPECT_STREQ(printed, "18.275204");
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
    EXPECT_EQ(current_n, 17);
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
