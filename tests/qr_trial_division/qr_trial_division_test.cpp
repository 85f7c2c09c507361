#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "qr_trial_division.h"
#include "reference.h"
#include "text.h"

namespace {

// The program's table size; kept between runs, as the program keeps it between numbers.
std::array<int, PRIME_TABLE_SIZE> table{};

std::string run(int first, int last)
{
    return capture_stdout([=] { run_qr_trial_division(table, first, last); });
}

std::string divisor_line(int n, int count, int divisor)
{
    return "\n  " + std::to_string(n) + "  :   (" + std::to_string(count) + ")  *** diviseur = " +
           std::to_string(divisor) + "  ***";
}

std::string prime_line(int n, int count)
{
    return "\n  " + std::to_string(n) + "  :   (" + std::to_string(count) + ")   * " + std::to_string(n) +
           " est un nombre premier";
}

// floor(sqrt(n)), by counting up.
int square_root_floor(int n)
{
    int s = 0;
    while (static_cast<long long>(s + 1) * (s + 1) <= n)
        ++s;
    return s;
}

// The trial divisors of n: the odd primes p <= sqrt(n), other than 3 and 5,
// modulo which 15 is a square, by search.
int trial_divisors_by_search(int n)
{
    int count = 0;
    for (int p = 7; p <= square_root_floor(n); p += 2)
        count += is_prime_by_trial_division(p) && is_square_by_search(15 % p, p);
    return count;
}

// The figures of the compiled-in run against the mathematics computed apart:
// one line for each odd n from 300725 to 300999 (the instance) that has a
// square root of 15, by search, and no factor 3 or 5: n, its trial divisors,
// then its least factor by trial division, or n itself with the verdict
// prime; nothing else, no header.
TEST(QrTrialDivisionExpectedFile, HoldsTheTableOfTheRun)
{
    const std::string expected = expected_transcript("qr_trial_division");
    std::vector<long long> figures;
    std::vector<bool> primes;
    for (int n = 300725; n <= 300999; n += 2) {
        if (n % 3 == 0 || n % 5 == 0 || !is_square_by_search(15, n))
            continue;
        const int divisor = least_factor_by_trial_division(n);
        figures.insert(figures.end(), {n, trial_divisors_by_search(n), divisor});
        primes.push_back(divisor == n);
    }
    EXPECT_EQ(primes.size(), 25u);
    EXPECT_EQ(figures_of(expected), figures);
    // One line per number, each line break before its number.
    std::vector<bool> verdicts;
    for (std::size_t at = expected.find('\n'); at != std::string::npos;) {
        const std::size_t next = expected.find('\n', at + 1);
        verdicts.push_back(expected.substr(at, next - at).find(" est un nombre premier") != std::string::npos);
        at = next;
    }
    EXPECT_EQ(verdicts, primes);
    EXPECT_TRUE(expected.starts_with("\n"));
    // The whole file, blanks included, from the same figures.
    std::string lines;
    for (std::size_t k = 0; k < figures.size(); k += 3) {
        const int n = static_cast<int>(figures[k]);
        const int count = static_cast<int>(figures[k + 1]);
        lines += primes[k / 3] ? prime_line(n, count) : divisor_line(n, count, static_cast<int>(figures[k + 2]));
    }
    EXPECT_EQ(expected, lines);
}

TEST(QrTrialDivision, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(run(300725, 300999),
              expected_transcript("qr_trial_division"));
}

// floor(sqrt(300999)) + 1 = 549 is the last index the run sieves: 550 entries
// are the fewest it needs, and it reads and writes nothing past them.
TEST(QrTrialDivision, SmallestTableTheRangeAllowsGivesTheSameTranscript)
{
    std::vector<int> fewest(550);
    EXPECT_EQ(capture_stdout([&] { run_qr_trial_division(fewest, 300725, 300999); }),
              expected_transcript("qr_trial_division"));
}

TEST(QrTrialDivision, SmallRangesTakeEveryPath)
{
    // limit 8, one trial divisor (7): 49 = 7^2; 51 = 3 * 17 and 55 = 5 * 11
    // have a root of 15 and are skipped; 57 = 3 * 19 has none; 53, 59, 61 prime.
    EXPECT_EQ(run(49, 61),
              divisor_line(49, 1, 7) + prime_line(53, 1) + prime_line(59, 1) + prime_line(61, 1));
    // The divisor sqrt(n) itself is tried: limit = floor(sqrt(n)) + 1.
    EXPECT_EQ(run(121, 121), divisor_line(121, 2, 11));
    EXPECT_EQ(run(289, 289), divisor_line(289, 3, 17));
    // 119 = 7 * 17 with limit 11: the smallest factor wins.
    EXPECT_EQ(run(119, 119), divisor_line(119, 1, 7));
    // Below 16 no remainder can be 15: nothing is printed.
    EXPECT_EQ(run(1, 15), "");
}

TEST(QrTrialDivision, EachNumberRebuildsTheTable)
{
    // 541 = 1 mod 60 is marked for the printed 300977, and restored by the
    // sieve of 300979, which is not printed.
    EXPECT_EQ(run(300977, 300977), prime_line(300977, 48));
    EXPECT_EQ(table[541], CANDIDATE);
    EXPECT_EQ(run(300979, 300979), "");
    EXPECT_EQ(table[541], 541);
    // Marks left above a smaller limit are never read.
    EXPECT_EQ(run(300977, 300977), prime_line(300977, 48));
    EXPECT_EQ(run(289, 289), divisor_line(289, 3, 17));
    EXPECT_EQ(table[541], CANDIDATE);
}

TEST(QrTrialDivision, The48TrialDivisorsBelow549)
{
    run(300727, 300727);
    std::vector<int> marked;
    for (int j = 0; j < static_cast<int>(table.size()); ++j)
        if (table[j] == CANDIDATE)
            marked.push_back(j);
    ASSERT_EQ(marked.size(), static_cast<std::size_t>(trial_divisors_by_search(300727)));
    ASSERT_EQ(marked.size(), 48U);
    EXPECT_EQ(std::vector<int>(marked.begin(), marked.begin() + 8), (std::vector<int>{7, 11, 17, 43, 53, 59, 61, 67}));
    for (const int j : marked) {
        EXPECT_TRUE(is_prime_by_trial_division(j)) << j;
        EXPECT_NE(std::find(qr15_residues, qr15_residues + 8, j % 60), qr15_residues + 8) << j;
    }
    EXPECT_LT(marked.back(), 549);
    EXPECT_EQ(table[1], 0);
}

// What the division reports of each odd n from 1 to 401, against the
// mathematics computed apart: no x in [1, n) with x^2 mod n = 15 (so every
// n <= 15), else a factor 3 or 5, else its line: its least root, the bound
// floor(sqrt(n)) + 1, its trial divisors and its least factor, or prime. The
// range's end comes last; the printed output is the same with no report.
TEST(QrTrialDivision, ReportsEveryOddNumberAndTheEnd)
{
    struct told {
        std::vector<qr_number> numbers;
        int ends = 0;
        bool printed = false;
    } seen;
    const qr_report report{
        &seen,
        [](void* c, const qr_number& step) { static_cast<told*>(c)->numbers.push_back(step); },
        [](void* c, int first, int last, bool printed) {
            EXPECT_EQ(first, 1);
            EXPECT_EQ(last, 401);
            ++static_cast<told*>(c)->ends;
            static_cast<told*>(c)->printed = printed;
        },
    };
    const std::string plain = run(1, 401);
    EXPECT_EQ(capture_stdout([&] { trial_division(table, 1, 401, &report); }), plain);
    EXPECT_EQ(seen.ends, 1);
    EXPECT_TRUE(seen.printed);
    ASSERT_EQ(seen.numbers.size(), 201u);
    for (int n = 1; n <= 401; n += 2) {
        const qr_number& step = seen.numbers[static_cast<std::size_t>(n / 2)];
        EXPECT_EQ(step.n, n);
        int root = -1;
        for (int x = 1; x < n && root < 0; ++x)
            if (static_cast<long long>(x) * x % n == 15)
                root = x;
        EXPECT_EQ(step.root, root) << n;
        if (root < 0) {
            EXPECT_EQ(step.outcome, qr_outcome::no_root) << n;
        } else if (n % 3 == 0 || n % 5 == 0) {
            EXPECT_EQ(step.outcome, qr_outcome::factor_3_or_5) << n;
        } else {
            const int divisor = least_factor_by_trial_division(n);
            EXPECT_EQ(step.outcome, divisor == n ? qr_outcome::prime : qr_outcome::divided) << n;
            EXPECT_EQ(step.divisor, divisor == n ? 0 : divisor) << n;
            EXPECT_EQ(step.limit, square_root_floor(n) + 1) << n;
            EXPECT_EQ(step.candidates, trial_divisors_by_search(n)) << n;
        }
    }
}

TEST(QrTrialDivisionSquareRootOf15, SmallModuli)
{
    for (int n = -3; n <= 16; ++n)
        EXPECT_LT(arith::smallest_square_root(15, n), 0) << n;
    // 7^2 = 49 = 15 mod 17; 51 = 3 * 17 by 12^2 = 144; 55 by 15^2 = 225.
    for (const int n : {17, 34, 49, 51, 55, 119})
        EXPECT_GT(arith::smallest_square_root(15, n), 0) << n;
    // 15 is no square modulo 19 nor 23 (19, 23 mod 60 outside the classes).
    for (const int n : {19, 23, 57})
        EXPECT_LT(arith::smallest_square_root(15, n), 0) << n;
}

TEST(QrTrialDivisionSquareRootOf15, PrimesInTheEightClassesExactly)
{
    for (int p = 17; p < 2000; ++p) {
        if (!is_prime_by_trial_division(p))
            continue;
        const bool in_class = std::find(qr15_residues, qr15_residues + 8, p % 60) != qr15_residues + 8;
        ASSERT_EQ(arith::smallest_square_root(15, p) > 0, in_class) << p;
    }
}

TEST(QrTrialDivisionSquareRootOf15, TheRangeOfTheCompiledInRun)
{
    // 67^3: the least root is 149656, whose square 22396918336 needs 64 bits.
    EXPECT_GT(arith::smallest_square_root(15, 300763), 0);
    EXPECT_LT(arith::smallest_square_root(15, 300725), 0);
    EXPECT_LT(arith::smallest_square_root(15, 300999), 0);
    std::vector<int> passing;
    std::vector<int> squares_by_search;
    for (int n = 300725; n <= 300999; n += 2) {
        if (arith::smallest_square_root(15, n) > 0)
            passing.push_back(n);
        if (is_square_by_search(15, n))
            squares_by_search.push_back(n);
    }
    EXPECT_EQ(passing, squares_by_search);
    EXPECT_EQ(passing.size(), 39U);
    for (const int n : {300747, 300765, 300783, 300801, 300813, 300815, 300845, 300895, 300905, 300927, 300939,
                        300957, 300985, 300993})
        EXPECT_NE(std::find(passing.begin(), passing.end(), n), passing.end()) << n;
}

console::refusal check(int first, int last)
{
    const std::vector<int> instance = {first, last};
    return console::program.check(instance);
}

TEST(QrTrialDivisionInstance, RefusalsNameTheArgumentAndTheRule)
{
    const std::string odd = "doit etre impair";
    const std::string order = "ne doit pas depasser last";
    const std::string work = "demande trop de calcul : la somme des n examines passe 500000000";
    const struct {
        int first, last;
        int index; // -1: accepted
        const std::string& condition;
    } cases[] = {
        {300725, 300999, -1, odd},
        {300726, 300999, 0, odd},
        {2, 2, 0, odd},
        {300999, 300999, -1, odd},
        {301001, 300999, 0, order},
        {3, 2, 0, order},
        {1, 1, -1, odd},
        {1, 44720, -1, work},          // 22360^2
        {1, 44721, 1, work},           // 22361^2
        {996999, QR_N_MAX, -1, work},  // 501 numbers
        {996997, QR_N_MAX, 1, work},   // 502
        {1, QR_N_MAX, 1, work},
        {QR_N_MAX - 1, QR_N_MAX, -1, work},
    };
    for (const auto& c : cases) {
        const console::refusal got = check(c.first, c.last);
        EXPECT_EQ(got.index, c.index) << c.first << " " << c.last;
        if (c.index >= 0 && got.index >= 0) {
            EXPECT_EQ(got.condition, c.condition) << c.first << " " << c.last;
        }
    }
}

// The closed form of the work bound against the sum itself, added up one n at
// a time as first goes down from last, for lasts on both sides of the bound.
TEST(QrTrialDivisionInstance, WorkBoundIsTheSumOfTheNumbersExamined)
{
    for (const int last : {44719, 44720, 44721, 100000, 500001, QR_N_MAX}) {
        std::int64_t sum = 0;
        for (int first = last % 2 == 1 ? last : last - 1; first >= 1 && sum <= QR_WORK_MAX + last; first -= 2) {
            sum += first;
            ASSERT_EQ(check(first, last).index, sum <= QR_WORK_MAX ? -1 : 1) << first << " " << last;
        }
    }
}

// The ranges whose odd n sum to exactly QR_WORK_MAX, found by sliding a
// window over the odd numbers up to QR_N_MAX (n added at the top, taken away
// at the bottom): each is accepted, also with an even last just above it
// (the same numbers), and one more number at either end is refused.
TEST(QrTrialDivisionInstance, RangesSummingExactlyToTheBoundAreTheLastAccepted)
{
    const std::string work = "demande trop de calcul : la somme des n examines passe 500000000";
    std::vector<std::pair<int, int>> exact;
    std::int64_t sum = 0;
    int first = 1;
    for (int last = 1; last <= QR_N_MAX; last += 2) {
        sum += last;
        for (; sum > QR_WORK_MAX; first += 2)
            sum -= first;
        if (sum == QR_WORK_MAX)
            exact.emplace_back(first, last);
    }
    // 500000000 = t^2 - s^2 for the odd n from 2s + 1 to 2t - 1: the 20000
    // from 5001 to 44999 are one such range.
    ASSERT_FALSE(exact.empty());
    EXPECT_NE(std::find(exact.begin(), exact.end(), std::pair{5001, 44999}), exact.end());
    for (const auto& [lo, hi] : exact) {
        EXPECT_EQ(check(lo, hi).index, -1) << lo << " " << hi;
        EXPECT_EQ(check(lo, hi + 1).index, -1) << lo << " " << hi + 1;
        const console::refusal above = check(lo, hi + 2);
        EXPECT_EQ(above.index, 1) << lo << " " << hi + 2;
        EXPECT_EQ(above.condition, work);
        ASSERT_GE(lo, 3);
        const console::refusal below = check(lo - 2, hi);
        EXPECT_EQ(below.index, 1) << lo - 2 << " " << hi;
        EXPECT_EQ(below.condition, work);
    }
}

// Up to QR_N_MAX the sieve's limit floor(sqrt(n)) + 1 is a table index; past it, not.
TEST(QrTrialDivisionInstance, LargestNumberFitsThePrimeTable)
{
    const auto sieve_limit = [](int n) { return static_cast<int>(std::sqrt(n)) + 1; };
    EXPECT_EQ(sieve_limit(QR_N_MAX), PRIME_TABLE_SIZE - 1);
    EXPECT_EQ(sieve_limit(QR_N_MAX + 1), PRIME_TABLE_SIZE);
    EXPECT_EQ(console::program.parameters[0].most, QR_N_MAX);
    EXPECT_EQ(console::program.parameters[1].most, QR_N_MAX);
    // The top of the range: 977 = 17 mod 60, the largest prime of the table in
    // the eight classes, divides its square; 997991 = 11 mod 60 is prime. Both
    // try every marked prime of the table below their limits 978 and 999.
    const auto marked_below = [](int limit) {
        int count = 0;
        for (int p = 2; p < limit; ++p)
            count += is_prime_by_trial_division(p) &&
                     std::find(qr15_residues, qr15_residues + 8, p % 60) != qr15_residues + 8;
        return count;
    };
    EXPECT_EQ(run(977 * 977, 977 * 977),
              divisor_line(977 * 977, marked_below(978), 977));
    EXPECT_EQ(run(997991, 997991),
              prime_line(997991, marked_below(PRIME_TABLE_SIZE - 1)));
}

} // namespace
