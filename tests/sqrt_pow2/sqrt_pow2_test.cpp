#include <climits>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "instance.h"
#include "sqrt_pow2.h"
#include "text.h"

namespace {

// One solution line: the kept root x moved (x + 2^(k-2)) or kept, then the
// four roots x, x + m, m - x, 2m - x with m = 2^(k-1).
struct Row {
    int k;
    bool moved;
    int x, x_plus_m, m_minus_x, two_m_minus_x;
};

std::string solution_line(const Row& r)
{
    char line[96];
    if (r.moved)
        std::snprintf(line, sizeof line, "\n\n modulo 2^%d :  solutions : %d %d %d %d", r.k, r.x, r.x_plus_m,
                      r.m_minus_x, r.two_m_minus_x);
    else
        std::snprintf(line, sizeof line, "\n\n modulo 2^%d : solutions : %d  %d %d %d", r.k, r.x, r.x_plus_m,
                      r.m_minus_x, r.two_m_minus_x);
    return line;
}

long long residue(long long v, long long M)
{
    return (v % M + M) % M;
}

// The rows of x^2 = number mod 2^k for k = 4 .. last, by search. The roots
// of 2^k are the odd v < 2^k with v^2 = number mod 2^k. The kept root x is
// the one below m = 2^(k-1) that is congruent to the previous x modulo
// 2^(k-2) (1, the root modulo 8, at the start): moved when it is not the
// previous x. Then x + m is the other root congruent to x modulo m, m - x the
// other root below m, 2m - x the last one; -1 where there is none.
std::vector<Row> rows_by_search(int number, int last)
{
    std::vector<Row> rows;
    int previous = 1;
    for (int k = 4; k <= last; ++k) {
        const long long M = 1LL << k;
        const int m = static_cast<int>(M / 2);
        const long long c = residue(number, M);
        std::vector<int> roots;
        for (long long v = 1; v < M; v += 2)
            if (v * v % M == c)
                roots.push_back(static_cast<int>(v));
        Row r{k, false, -1, -1, -1, -1};
        for (const int v : roots)
            if (v < m && v % (m / 2) == previous % (m / 2))
                r.x = v;
        for (const int v : roots)
            if (v != r.x && v % m == r.x % m)
                r.x_plus_m = v;
        for (const int v : roots)
            if (v != r.x && v < m)
                r.m_minus_x = v;
        for (const int v : roots)
            if (v != r.x && v != r.x_plus_m && v != r.m_minus_x)
                r.two_m_minus_x = v;
        EXPECT_EQ(roots.size(), 4u) << number << " mod 2^" << k;
        r.moved = r.x != previous;
        rows.push_back(r);
        previous = r.x;
    }
    return rows;
}

// The rows of the compiled-in run, x^2 = 57 mod 2^k up to 2^15.
const std::vector<Row> table = rows_by_search(57, 15);

// The figures of the compiled-in run against the roots found by search: X^2 =
// 57 modulo 2^15 (the instance), then for each 2^k the four roots of the
// table; the kept root moved where the table says, each move shown by the
// blank before "solutions".
TEST(SqrtPow2ExpectedFile, HoldsTheFiguresOfTheRun)
{
    const std::string expected = expected_transcript("sqrt_pow2");
    ASSERT_EQ(table.size(), 12u); // 2^4 to 2^15
    std::vector<long long> figures = {2, 57, 2, 15};
    std::vector<bool> moved;
    for (const Row& r : table) {
        figures.insert(figures.end(), {2, r.k, r.x, r.x_plus_m, r.m_minus_x, r.two_m_minus_x});
        moved.push_back(r.moved);
    }
    EXPECT_EQ(figures_of(expected), figures);
    std::vector<bool> printed_moved;
    const std::regex solutions(R"(modulo 2\^[0-9]+ :( +)solutions)");
    for (auto at = std::sregex_iterator(expected.begin(), expected.end(), solutions); at != std::sregex_iterator(); ++at)
        printed_moved.push_back((*at)[1].length() == 2);
    EXPECT_EQ(printed_moved, moved);
    // The kept root moved at k = 4, 6, 8, 11, 13, 15.
    EXPECT_EQ(moved, (std::vector<bool>{true, false, true, false, true, false, false, true, false, true, false, true}));
    EXPECT_EQ(expected.find("FAUX"), std::string::npos);
}

TEST(SqrtPow2Table, RowsAreTheFourRootsOfEachPower)
{
    int previous_x = 1;
    for (const Row& r : table) {
        const long long M = 1LL << r.k;
        const long long m = M / 2;
        EXPECT_EQ(r.moved, r.x != previous_x) << "k = " << r.k;
        // The one move a root can make: (x + 2^(k-2))^2 = x^2 + 2^(k-1) mod 2^k.
        EXPECT_TRUE(r.x == previous_x || r.x == previous_x + m / 2) << "k = " << r.k;
        EXPECT_EQ(r.x_plus_m, r.x + m);
        EXPECT_EQ(r.m_minus_x, m - r.x);
        EXPECT_EQ(r.two_m_minus_x, M - r.x);
        for (long long root : {r.x, r.x_plus_m, r.m_minus_x, r.two_m_minus_x})
            EXPECT_EQ(root * root % M, 57 % M) << root << " mod 2^" << r.k;
        previous_x = r.x;
    }
}

TEST(SqrtPow2, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(capture_stdout([] { run_sqrt_pow2({.a = 57, .k = 15}); }), expected_transcript("sqrt_pow2"));
}

TEST(SqrtPow2, OtherNumbersAndTheShortestRange)
{
    // 1: x = 1 is kept at every k, q = 0.
    EXPECT_EQ(capture_stdout([] { run_sqrt_pow2({.a = 1, .k = 6}); }),
              "\n EQUATION  X^2 = 1  modulo 2^6\n"
              "\n\n modulo 2^4 : solutions : 1  9 7 15"
              "\n\n modulo 2^5 : solutions : 1  17 15 31"
              "\n\n modulo 2^6 : solutions : 1  33 31 63");
    // -7 = 57 mod 64, then 121 mod 128, where q = (121 - 441) / 64 = -5 is odd
    // and moves 21 to 53 (57 keeps 21 there).
    EXPECT_EQ(capture_stdout([] { run_sqrt_pow2({.a = -7, .k = 7}); }),
              "\n EQUATION  X^2 = -7  modulo 2^7\n"
              "\n\n modulo 2^4 :  solutions : 5 13 3 11"
              "\n\n modulo 2^5 : solutions : 5  21 11 27"
              "\n\n modulo 2^6 :  solutions : 21 53 11 43"
              "\n\n modulo 2^7 :  solutions : 53 117 11 75");
    // No exponent from 4 up to the last: the header alone.
    EXPECT_EQ(capture_stdout([] { run_sqrt_pow2({.a = 57, .k = 3}); }), "\n EQUATION  X^2 = 57  modulo 2^3\n");
}

TEST(SqrtPow2, NonSquareFailsEveryCheck)
{
    // 3 = 3 mod 8 has no square root modulo 16: the start root 1 stays (q = 0)
    // and the four roots fail, each with its FAUX right after the roots.
    EXPECT_EQ(capture_stdout([] { run_sqrt_pow2({.a = 3, .k = 5}); }),
              "\n EQUATION  X^2 = 3  modulo 2^5\n"
              "\n\n modulo 2^4 : solutions : 1  9 7 15FAUXFAUXFAUXFAUX"
              "\n\n modulo 2^5 : solutions : 1  17 15 31FAUXFAUXFAUXFAUX");
}

// Splits a transcript into its solution lines after checking the header; each
// line is "<k> : ..." without its leading "\n\n modulo 2^".
std::vector<std::string> solution_lines(const std::string& out, int number, int last)
{
    const std::string header = "\n EQUATION  X^2 = " + std::to_string(number) + "  modulo 2^" +
                               std::to_string(last) + "\n";
    EXPECT_TRUE(out.starts_with(header)) << out;
    std::vector<std::string> lines;
    const std::string mark = "\n\n modulo 2^";
    for (std::size_t at = out.find(mark); at != std::string::npos;) {
        const std::size_t next = out.find(mark, at + 1);
        lines.push_back(out.substr(at + mark.size(), next == std::string::npos ? std::string::npos
                                                                               : next - at - mark.size()));
        at = next;
    }
    return lines;
}

// The line of exponent k read back as a Row, with whatever follows the roots.
Row read_row(const std::string& line, int k, std::string& rest)
{
    Row r{k, false, 0, 0, 0, 0};
    const std::string kept = std::to_string(k) + " : solutions : ";
    const std::string moved = std::to_string(k) + " :  solutions : ";
    r.moved = line.starts_with(moved);
    EXPECT_TRUE(r.moved || line.starts_with(kept)) << line;
    int used = 0;
    const std::string numbers = line.substr((r.moved ? moved : kept).size());
    EXPECT_EQ(std::sscanf(numbers.c_str(), "%d %d %d %d%n", &r.x, &r.x_plus_m, &r.m_minus_x,
                          &r.two_m_minus_x, &used),
              4)
        << line;
    rest = numbers.substr(used);
    // The exact blanks of its form.
    EXPECT_EQ("\n\n modulo 2^" + line.substr(0, line.size() - rest.size()), solution_line(r));
    return r;
}

TEST(SqrtPow2, NumbersOneModEightGetAllFourRoots)
{
    for (int number : {1, 9, 17, 41, 57, 113, 32761, 1000001, -7, -15, -55, INT_MIN + 1}) {
        const std::string out = capture_stdout([number] { run_sqrt_pow2({.a = number, .k = 15}); });
        const std::vector<std::string> lines = solution_lines(out, number, 15);
        ASSERT_EQ(lines.size(), 12u) << out;
        int previous_x = 1;
        for (int k = 4; k <= 15; ++k) {
            std::string rest;
            const Row r = read_row(lines[k - 4], k, rest);
            EXPECT_EQ(rest, "") << number << ", k = " << k;
            const long long M = 1LL << k;
            const long long c = residue(number, M);
            std::set<long long> all;
            for (long long v = 1; v < M; v += 2)
                if (v * v % M == c)
                    all.insert(v);
            EXPECT_EQ(all, (std::set<long long>{r.x, r.x_plus_m, r.m_minus_x, r.two_m_minus_x}))
                << number << ", k = " << k;
            EXPECT_TRUE(r.x % 2 == 1 && r.x < M / 2) << number << ", k = " << k;
            EXPECT_EQ(r.moved, r.x != previous_x) << number << ", k = " << k;
            previous_x = r.x;
        }
    }
}

TEST(SqrtPow2, OtherNumbersFailEveryCheckOfEveryLine)
{
    // A square of an odd number is 1 mod 8; the four roots of a line have the
    // same square modulo 2^k, so they fail together.
    for (int number : {0, 2, 3, 4, 5, 7, 8, 13, 56, -1, -3}) {
        const std::string out = capture_stdout([number] { run_sqrt_pow2({.a = number, .k = 9}); });
        const std::vector<std::string> lines = solution_lines(out, number, 9);
        ASSERT_EQ(lines.size(), 6u) << out;
        for (int k = 4; k <= 9; ++k) {
            std::string rest;
            read_row(lines[k - 4], k, rest);
            EXPECT_EQ(rest, "FAUXFAUXFAUXFAUX") << number << ", k = " << k;
        }
    }
}

// What sqrt_pow2_check says of the instance.
std::string pow2_verdict(int a, int k)
{
    return check_verdict({a, k});
}

TEST(SqrtPow2Instance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int a = console::program.parameters[0].value;
    const int k = console::program.parameters[1].value;
    EXPECT_EQ(pow2_verdict(a, k), "");
    EXPECT_EQ(capture_stdout([=] { run_sqrt_pow2({.a = a, .k = k}); }), expected_transcript("sqrt_pow2"));
    EXPECT_EQ(console::program.parameters[1].most, LAST_EXPONENT_MAX);
}

TEST(SqrtPow2Instance, OnlyNumbersOneModEightAreAccepted)
{
    // Each remainder modulo 8, for positive and negative numbers.
    for (int a = -40; a <= 40; ++a) {
        const bool one_mod_8 = ((a % 8) + 8) % 8 == 1;
        EXPECT_EQ(pow2_verdict(a, 15), one_mod_8 ? "" : "a: doit etre egal a 1 modulo 8") << a;
    }
    EXPECT_EQ(pow2_verdict(INT_MAX - 6, 15), "");  // 2147483641 = 1 mod 8
    EXPECT_EQ(pow2_verdict(INT_MAX, 15), "a: doit etre egal a 1 modulo 8");
    EXPECT_EQ(pow2_verdict(INT_MIN + 1, 15), ""); // -2147483647 = 1 mod 8
    EXPECT_EQ(pow2_verdict(INT_MIN, 15), "a: doit etre egal a 1 modulo 8");
}

TEST(SqrtPow2Instance, EveryAcceptedNumberHasItsFourRoots)
{
    // Numbers 1 mod 8 across the int range, both signs: no check fails at any k,
    // and the last line's four roots square to a modulo 2^15.
    for (const int a : {1, 9, 17, 57, -7, -15, -2147483647, 2147483641, 1000000001}) {
        const std::string out = capture_stdout([=] { run_sqrt_pow2({.a = a, .k = LAST_EXPONENT_MAX}); });
        EXPECT_EQ(out.find("FAUX"), std::string::npos) << a;
        const std::string last = out.substr(out.rfind("solutions :") + 11);
        const std::vector<int> roots = numbers_of(last);
        ASSERT_EQ(roots.size(), 4u) << out;
        const long long M = 1 << LAST_EXPONENT_MAX;
        for (const int r : roots)
            EXPECT_EQ((static_cast<long long>(r) * r - a) % M, 0) << a << ' ' << r;
    }
}

// What the lifting reports is what it prints: the equation once, then each
// power's kept root, which makes its solution line (moved when it differs
// from the root before, 1 modulo 8 at first).
TEST(SqrtPow2Report, EachPowerReportsTheRootOfItsLine)
{
    for (const int a : {57, 1, 17, -7, 2147483641}) {
        int equations = 0;
        std::string rebuilt;
        int previous = 1;
        const std::string out = capture_stdout([&] {
            lift_sqrt_pow2({.a = a, .k = LAST_EXPONENT_MAX},
                           {.equation = [&] { ++equations; },
                            .lift = [&](const sqrt_pow2_lift& step) {
                                const int m = 1 << (step.k - 1);
                                rebuilt += solution_line({step.k, step.x != previous, step.x, step.x + m, m - step.x,
                                                          2 * m - step.x});
                                previous = step.x;
                            }});
        });
        EXPECT_EQ(equations, 1) << a;
        EXPECT_EQ(out.substr(out.find('\n', 1) + 1), rebuilt) << a;
        EXPECT_EQ(out, capture_stdout([=] { run_sqrt_pow2({.a = a, .k = LAST_EXPONENT_MAX}); })) << a;
    }
}

} // namespace
