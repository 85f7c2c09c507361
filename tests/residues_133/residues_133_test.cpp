#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "reference.h"
#include "residues_133.h"
#include "text.h"

namespace {

// The quadratic residues modulo 133 in increasing order, the distinct squares
// of its units by search, and their squares in the same order.
std::vector<long long> squares_in_order(const std::vector<int>& residues, int n)
{
    std::vector<long long> squares;
    for (const int r : residues)
        squares.push_back(static_cast<long long>(r) * r % n);
    return squares;
}
const std::vector<int> residues_of_133 = squares_of_units(133);
const std::vector<long long> quadratic_residues(residues_of_133.begin(), residues_of_133.end());
const std::vector<long long> their_squares = squares_in_order(residues_of_133, 133);

// The transcript for n, built from the units by gcd and the residues by
// squaring them: the units, the residues and their count, the residues
// again with a line break before the 16th, then their squares with a line
// break before the 14th.
std::string transcript_by_reference(int n)
{
    std::string out;
    for (int j = 1; j < n; ++j)
        if (std::gcd(j, n) == 1)
            out.append(" ").append(std::to_string(j)).append(" ");
    out += "\n\n";
    const std::vector<int> residues = squares_of_units(n);
    for (const int r : residues)
        out.append(" ").append(std::to_string(r)).append(" ");
    out += " \n Nombre de carres = " + std::to_string(residues.size()) + " \n\n";
    for (std::size_t j = 0; j < residues.size(); ++j)
        out.append(j == 15 ? "\n " : " ").append(std::to_string(residues[j])).append(" ");
    out += "\n\n";
    const std::vector<long long> squares = squares_in_order(residues, n);
    for (std::size_t j = 0; j < squares.size(); ++j)
        out.append(j == 13 ? "\n " : " ").append(std::to_string(squares[j])).append(" ");
    return out;
}

// The four listings of a transcript, separated by the empty lines of puts("\n").
std::vector<std::string> listings(const std::string& transcript)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = transcript.find("\n\n", from)) != std::string::npos; from = at + 2)
        parts.push_back(transcript.substr(from, at - from));
    parts.push_back(transcript.substr(from));
    return parts;
}

// The units modulo 133 = 7 * 19 in increasing order: neither a multiple of 7 nor of 19.
std::vector<int> units_133()
{
    std::vector<int> units;
    for (int j = 1; j < 133; ++j)
        if (j % 7 != 0 && j % 19 != 0)
            units.push_back(j);
    return units;
}

std::vector<int> sorted_squares_133()
{
    std::vector<int> squares;
    for (const int j : units_133())
        squares.push_back(j * j % 133);
    std::sort(squares.begin(), squares.end());
    return squares;
}

std::string run(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers)
{
    return capture_stdout([&] { run_residues_133(p, q, n, squares, fourth_powers); });
}

std::string run(int p, int q, int n)
{
    std::array<int, 1000> squares{};
    std::array<int, 1000> fourth_powers{};
    return run(p, q, n, squares, fourth_powers);
}

// The figures of the compiled-in run against the units by gcd and the
// residues by squaring them: the 108 units, the 27 residues and their count,
// the residues again, then their squares (108 and 27, the figures the catalogue
// gives, are phi(133) by count and a quarter of it).
TEST(Residues133ExpectedFile, HoldsTheUnitsTheResiduesTheirCountAndSquares)
{
    const std::string expected = expected_transcript("residues_133");
    std::vector<long long> figures;
    for (const int j : units_133())
        figures.push_back(j);
    ASSERT_EQ(figures.size(), static_cast<std::size_t>(units_by_count(133)));
    ASSERT_EQ(figures.size(), 108U);
    ASSERT_EQ(quadratic_residues.size(), 108U / 4);
    figures.insert(figures.end(), quadratic_residues.begin(), quadratic_residues.end());
    figures.push_back(static_cast<long long>(quadratic_residues.size()));
    figures.insert(figures.end(), quadratic_residues.begin(), quadratic_residues.end());
    figures.insert(figures.end(), their_squares.begin(), their_squares.end());
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(expected.find(" *******"), std::string::npos);
}

// The whole file, blanks and line breaks included, from the reference.
TEST(Residues133ExpectedFile, IsTheTranscriptOfTheResiduesBySquaring)
{
    EXPECT_EQ(expected_transcript("residues_133"), transcript_by_reference(133));
}

TEST(Residues133ExpectedFile, ResiduesAreEveryFourthOfTheSortedSquares)
{
    // Four square roots per residue (two modulo 7 times two modulo 19): 27 runs of four.
    const std::vector<int> sorted = sorted_squares_133();
    ASSERT_EQ(sorted.size(), 108U);
    std::vector<int> every_fourth;
    for (std::size_t k = 0; k < sorted.size(); k += 4) {
        EXPECT_EQ(std::count(sorted.begin(), sorted.end(), sorted[k]), 4) << sorted[k];
        EXPECT_TRUE(std::all_of(sorted.begin() + k, sorted.begin() + k + 4, [&](int x) { return x == sorted[k]; }));
        every_fourth.push_back(sorted[k]);
    }
    EXPECT_EQ(every_fourth.size(), 27U);
    EXPECT_EQ(std::vector<long long>(every_fourth.begin(), every_fourth.end()), quadratic_residues);
    EXPECT_TRUE(std::is_sorted(every_fourth.begin(), every_fourth.end()));
    EXPECT_EQ(std::adjacent_find(every_fourth.begin(), every_fourth.end()), every_fourth.end());

    const std::vector<std::string> parts = listings(expected_transcript("residues_133"));
    ASSERT_EQ(parts.size(), 4U);
    const std::string count_line = " \n Nombre de carres = 27 ";
    ASSERT_TRUE(parts[1].ends_with(count_line));
    EXPECT_EQ(numbers_of(parts[1].substr(0, parts[1].size() - count_line.size())), every_fourth);
    EXPECT_EQ(27, (7 - 1) * (19 - 1) / 4);
    EXPECT_EQ(numbers_of(parts[2]), every_fourth);
}

TEST(Residues133ExpectedFile, LastListingSquaresTheResiduesInTheirOrder)
{
    const std::vector<std::string> parts = listings(expected_transcript("residues_133"));
    ASSERT_EQ(parts.size(), 4U);
    const std::vector<int> residues = numbers_of(parts[2]);
    const std::vector<int> squared = numbers_of(parts[3]);
    ASSERT_EQ(squared.size(), residues.size());
    for (std::size_t j = 0; j < residues.size(); ++j)
        EXPECT_EQ(squared[j], residues[j] * residues[j] % 133) << j;
    // Squaring permutes a group of odd order 27.
    EXPECT_TRUE(std::is_permutation(squared.begin(), squared.end(), residues.begin()));
    EXPECT_NE(squared, residues);
}

TEST(Residues133ExpectedFile, LaterListingsBreakAfter15And13Entries)
{
    const std::vector<std::string> parts = listings(expected_transcript("residues_133"));
    ASSERT_EQ(parts.size(), 4U);
    const struct {
        const std::string& listing;
        std::size_t first_line;
    } cases[] = {{parts[2], 15}, {parts[3], 13}};
    for (const auto& c : cases) {
        ASSERT_EQ(count_occurrences(c.listing, "\n"), 1) << c.listing;
        const std::size_t at = c.listing.find('\n');
        EXPECT_EQ(numbers_of(c.listing.substr(0, at)).size(), c.first_line);
        EXPECT_EQ(numbers_of(c.listing.substr(at)).size(), 27 - c.first_line);
    }
    EXPECT_EQ(count_occurrences(parts[0] + parts[1], "\n"), 1); // only the one before the count
}

TEST(Residues133, CompiledInInstanceMatchesTheExpectedTranscript)
{
    std::array<int, 1000> squares{};
    std::array<int, 1000> fourth_powers{};
    EXPECT_EQ(run(7, 19, 133, squares, fourth_powers), expected_transcript("residues_133"));

    // The residues compacted into the first 27 slots; slots 27 .. 107 still
    // hold the sorted squares, as the compaction reads upwards.
    const std::vector<int> sorted = sorted_squares_133();
    for (int j = 0; j < 27; ++j)
        EXPECT_EQ(squares[j], sorted[4 * j]) << j;
    EXPECT_TRUE(std::equal(sorted.begin() + 27, sorted.end(), squares.begin() + 27));
    EXPECT_TRUE(std::all_of(squares.begin() + 108, squares.end(), [](int x) { return x == 0; }));

    const std::vector<std::string> parts = listings(expected_transcript("residues_133"));
    const std::vector<int> last = numbers_of(parts.back());
    EXPECT_TRUE(std::equal(last.begin(), last.end(), fourth_powers.begin()));
    EXPECT_TRUE(std::all_of(fourth_powers.begin() + 27, fourth_powers.end(), [](int x) { return x == 0; }));
}

TEST(Residues133, SmallModulus)
{
    // Units modulo 15: 1 2 4 7 8 11 13 14, squares 1 and 4 four times each, 4^2 = 1.
    EXPECT_EQ(run(3, 5, 15), " 1  2  4  7  8  11  13  14 \n\n 1  4  \n Nombre de carres = 2 \n\n 1  4 \n\n 1  1 ");
}

TEST(Residues133, WrongCountAddsTheMarkerAndNothingElse)
{
    // 49 = 7^2 has 42 units whose squares come in pairs: every fourth entry
    // gives 11 values, not (7-1)(7-1)/4 = 9. With p = 3, q = 23 the expected
    // count is 11 and the same run passes its check.
    const std::string marked = run(7, 7, 49);
    const std::string plain = run(3, 23, 49);
    const std::string count_line = " \n Nombre de carres = 11 ";
    EXPECT_TRUE(contains_in_order(marked, {"\n\n 1  4  9  15  18  23  29  32  37  43  46 " + count_line + " *******\n\n",
                                           " 1  16  32  29  30  39  8  44  46  36  9 "}))
        << marked;
    EXPECT_TRUE(marked.ends_with(" 1  16  32  29  30  39  8  44  46  36  9 ")) << marked;
    EXPECT_EQ(plain.find(" *******"), std::string::npos);
    std::string with_marker = plain;
    with_marker.insert(plain.find(count_line) + count_line.size(), " *******");
    EXPECT_EQ(marked, with_marker);
    EXPECT_EQ(count_occurrences(marked, " *******"), 1);
}

// The squares and fourth_powers spans lie at the front of larger arrays whose
// tails are filled with a sentinel: a run never writes past its spans.
TEST(Residues133, NeverWritesPastItsTables)
{
    constexpr int sentinel = -7;
    const struct {
        int p, q, n;
        std::size_t squares_size, fourth_powers_size;
        std::string ending; // of the transcript
    } cases[] = {
        // 1111 = 11 * 101 has exactly 1000 units: the tables are full, the run completes.
        {11, 101, 1111, 1000, 1000, ""},
        // The prime 1013 has 1012 units.
        {1013, 2, 1013, 1000, 1000, " 1012 \n\n 1012 unites modulo 1013 : les tableaux n'en tiennent que 1000 "},
        {7, 19, 133, 107, 1000, " 131  132 \n\n 108 unites modulo 133 : les tableaux n'en tiennent que 107 "},
        // 26 residue slots hold the residues of 104 units at most.
        {7, 19, 133, 1000, 26, " 131  132 \n\n 108 unites modulo 133 : les tableaux n'en tiennent que 104 "},
        // Tables of exactly 108 and 27 entries: the whole transcript.
        {7, 19, 133, 108, 27, expected_transcript("residues_133")},
    };
    for (const auto& c : cases) {
        std::vector<int> squares(c.squares_size + 16, sentinel);
        std::vector<int> fourth_powers(c.fourth_powers_size + 16, sentinel);
        const std::string out = run(c.p, c.q, c.n, std::span(squares).first(c.squares_size),
                                    std::span(fourth_powers).first(c.fourth_powers_size));
        EXPECT_TRUE(out.ends_with(c.ending)) << c.n << ": " << out.substr(out.size() - std::min<std::size_t>(out.size(), 200));
        EXPECT_TRUE(std::all_of(squares.begin() + c.squares_size, squares.end(), [](int x) { return x == sentinel; }))
            << c.n;
        EXPECT_TRUE(std::all_of(fourth_powers.begin() + c.fourth_powers_size, fourth_powers.end(),
                                [](int x) { return x == sentinel; }))
            << c.n;
    }
}

TEST(Residues133, FullTablesOf1000Units)
{
    // 1111 = 11 * 101: 10 * 100 = 1000 units, 250 residues; each later listing
    // breaks its line once, before its 16th and its 14th entry.
    const std::string out = run(11, 101, 1111);
    const std::vector<std::string> parts = listings(out);
    ASSERT_EQ(parts.size(), 4U) << out;
    EXPECT_EQ(numbers_of(parts[0]).size(), 1000U);
    EXPECT_TRUE(parts[1].ends_with(" \n Nombre de carres = 250 ")) << parts[1];
    EXPECT_EQ(out.find(" *******"), std::string::npos);
    EXPECT_EQ(out.find("unites modulo"), std::string::npos);
    const std::vector<int> residues = numbers_of(parts[2]);
    ASSERT_EQ(residues.size(), 250U);
    EXPECT_TRUE(std::is_sorted(residues.begin(), residues.end()));
    EXPECT_EQ(std::adjacent_find(residues.begin(), residues.end()), residues.end());
    const struct {
        const std::string& listing;
        std::size_t first_line;
    } cases[] = {{parts[2], 15}, {parts[3], 13}};
    for (const auto& c : cases) {
        ASSERT_EQ(count_occurrences(c.listing, "\n"), 1);
        EXPECT_EQ(numbers_of(c.listing.substr(0, c.listing.find('\n'))).size(), c.first_line);
    }
    const std::vector<int> squared = numbers_of(parts[3]);
    ASSERT_EQ(squared.size(), 250U);
    for (std::size_t j = 0; j < residues.size(); ++j)
        EXPECT_EQ(squared[j], residues[j] * residues[j] % 1111) << j;
}

// The least products of two odd primes, the two whose 1000 units fill the
// tables (11 * 101 and 5 * 251), the largest n and a product of two large
// primes: every listing is the reference's.
TEST(Residues133, ResidueTablesOfOtherModuli)
{
    const struct {
        int p, q;
    } cases[] = {{3, 5}, {3, 7}, {5, 7}, {11, 101}, {5, 251}, {3, 499}, {23, 43}};
    for (const auto& c : cases) {
        const int n = c.p * c.q;
        EXPECT_EQ(run(c.p, c.q, n), transcript_by_reference(n)) << n;
    }
}

TEST(Residues133, NoUnitsAtAll)
{
    // Modulo 1 there is no j in 1 .. 0: empty listings, count 0.
    EXPECT_EQ(run(1, 1, 1), "\n\n \n Nombre de carres = 0 \n\n\n\n");
}

console::refusal check_n(int n)
{
    const std::vector<int> instance = {n};
    return console::program.check(instance);
}

// Accepted exactly when n = p q, p < q odd primes, with at most UNITS_MAX units;
// RESIDUES_N_MAX is the largest such n (checked past its range, up to 3 UNITS_MAX).
TEST(Residues133Instance, AcceptsTheProductsOfTwoOddPrimesWhoseUnitsFit)
{
    const std::string product = "doit etre le produit de deux nombres premiers impairs distincts";
    const std::string too_many = "a plus de 1000 unites, plus que les tableaux n'en tiennent";
    int largest = 0;
    for (int n = console::program.parameters[0].least; n <= 3 * UNITS_MAX; ++n) {
        int p = 3;
        while (n % p != 0 && p < n)
            p += 2;
        const int q = n / p;
        const bool two_primes = n % 2 == 1 && q > p && is_prime_by_trial_division(p) &&
                                is_prime_by_trial_division(q);
        const console::refusal got = check_n(n);
        if (!two_primes) {
            ASSERT_EQ(got.index, 0) << n;
            EXPECT_EQ(got.condition, product) << n;
        } else if ((p - 1) * (q - 1) > UNITS_MAX) {
            ASSERT_EQ(got.index, 0) << n;
            EXPECT_EQ(got.condition, too_many) << n;
        } else {
            EXPECT_EQ(got.index, -1) << n;
            largest = n;
        }
    }
    EXPECT_EQ(largest, RESIDUES_N_MAX);
    EXPECT_EQ(console::program.parameters[0].most, RESIDUES_N_MAX);
    EXPECT_EQ(console::program.parameters[0].least, 15);
    EXPECT_EQ(check_n(15).index, -1);
}

// Every accepted n has four roots per residue: the count check passes, and
// the whole transcript, run through the program's own tables, is the one of
// its units by gcd and its residues by squaring them.
TEST(Residues133Instance, EveryAcceptedInstancePrintsItsUnitsResiduesAndSquares)
{
    int tried = 0;
    for (int n = 15; n <= RESIDUES_N_MAX; n += 2) {
        if (check_n(n).index >= 0)
            continue;
        ++tried;
        const int p = arith::smallest_prime_factor(n);
        const int q = n / p;
        const std::string out = run(p, q, n);
        const std::string count_line = " \n Nombre de carres = " + std::to_string((p - 1) * (q - 1) / 4) + " \n\n";
        ASSERT_NE(out.find(count_line), std::string::npos) << n;
        EXPECT_EQ(out.find(" *******"), std::string::npos) << n;
        EXPECT_EQ(out.find("unites modulo"), std::string::npos) << n;
        const std::vector<std::string> parts = listings(out);
        ASSERT_EQ(parts.size(), 4U) << n;
        EXPECT_EQ(numbers_of(parts[0]).size(), static_cast<std::size_t>((p - 1) * (q - 1))) << n;
        const std::vector<int> instance = {n};
        EXPECT_EQ(capture_stdout([&] { console::program.run(instance); }), transcript_by_reference(n)) << n;
    }
    // As many as the products p q of odd primes p < q with (p-1)(q-1) <= UNITS_MAX.
    int products = 0;
    for (int p = 3; p * p < RESIDUES_N_MAX; p += 2)
        for (int q = p + 2; p * q <= RESIDUES_N_MAX; q += 2)
            products += is_prime_by_trial_division(p) && is_prime_by_trial_division(q) &&
                        (p - 1) * (q - 1) <= UNITS_MAX;
    EXPECT_EQ(tried, products);
}

// What the listing reports is what it prints, on moduli with one row and
// with two: the units counted, the sorted squares, the residues and their
// count, then the rows of the residues and of their squares, in order.
TEST(Residues133Report, EachLineIsReportedWithItsNumbers)
{
    for (const auto& [p, q] : {std::pair{7, 19}, std::pair{3, 5}, std::pair{11, 101}}) {
        const int n = p * q;
        const std::vector<int> residues = squares_of_units(n);
        std::vector<int> table(UNITS_MAX);
        std::vector<int> fourth(UNITS_MAX);
        std::size_t units = 0;
        std::vector<int> sorted;
        int counted = 0;
        std::vector<int> rows, squared;
        std::vector<std::size_t> row_starts, square_starts;
        int last_rows = 0;
        list_residues_133(
            p, q, n, table, fourth,
            {.units = [&](std::size_t count) { units = count; },
             .overflow = [](std::size_t, std::size_t) { ADD_FAILURE() << "the tables hold every unit"; },
             .residues =
                 [&](std::span<const int> s, int count) {
                     sorted.assign(s.begin(), s.end());
                     counted = count;
                 },
             .count = [&](int count) { EXPECT_EQ(count, counted); },
             .residue_row =
                 [&](std::span<const int> row, std::size_t from) {
                     row_starts.push_back(from);
                     rows.insert(rows.end(), row.begin(), row.end());
                 },
             .square_row =
                 [&](std::span<const int> row, std::span<const int> squares, std::size_t from, bool last) {
                     square_starts.push_back(from);
                     ASSERT_EQ(row.size(), squares.size());
                     for (std::size_t j = 0; j < row.size(); ++j)
                         EXPECT_EQ(squares[j], row[j] * row[j] % n);
                     squared.insert(squared.end(), squares.begin(), squares.end());
                     last_rows += last ? 1 : 0;
                 }});
        EXPECT_EQ(units, static_cast<std::size_t>((p - 1) * (q - 1))) << n;
        ASSERT_EQ(sorted.size(), units) << n;
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << n;
        EXPECT_EQ(counted, static_cast<int>(residues.size())) << n;
        EXPECT_EQ(rows, residues) << n;
        // One row, or a first one of 15 residues (13 squares) and the rest.
        const std::vector<std::size_t> one_row{0};
        const std::vector<std::size_t> residue_rows{0, 15};
        const std::vector<std::size_t> square_rows{0, 13};
        EXPECT_EQ(row_starts, residues.size() > 15 ? residue_rows : one_row) << n;
        EXPECT_EQ(square_starts, residues.size() > 13 ? square_rows : one_row) << n;
        EXPECT_EQ(squared.size(), residues.size()) << n;
        EXPECT_EQ(last_rows, 1) << n;
    }
}

} // namespace
