#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "instance.h"
#include "hensel_pow7.h"
#include "reference.h"
#include "text.h"

namespace {

struct Stage {
    int i;
    int P;
    int a, b;
};

std::string stage_line(const Stage& s)
{
    char line[80];
    std::snprintf(line, sizeof line, "\n p^%d = %d    %d %d", s.i, s.P, s.a, s.b);
    return line;
}

// The least root of n modulo p in [1, p), by search; -1 when there is none.
int least_root_by_search(int n, int p)
{
    for (int x = 1; x < p; ++x)
        if (x * x % p == n)
            return x;
    return -1;
}

// The s in [1, p) with x s = 1 mod p, by search; 0 when there is none.
int inverse_by_search(int x, int p)
{
    for (int s = 1; s < p; ++s)
        if (static_cast<std::int64_t>(x) * s % p == 1)
            return s;
    return 0;
}

// The stages of n modulo p^2 .. p^last, by search: from the least root a of n
// modulo p, each stage's a is the one of a + t p^(i-1), 0 <= t < p, whose
// square is n modulo p^i (exactly one is, 2a being a unit), and b = p^i - a.
std::vector<Stage> stages_by_search(int n, int p, int last)
{
    std::vector<Stage> stages;
    std::int64_t P = p;
    std::int64_t a = least_root_by_search(n, p);
    for (int i = 2; i <= last; ++i) {
        const std::int64_t previous_P = P;
        P *= p;
        int found = 0;
        std::int64_t lifted = -1;
        for (std::int64_t t = 0; t < p; ++t) {
            const std::int64_t x = a + t * previous_P;
            if (x * x % P == n) {
                ++found;
                lifted = x;
            }
        }
        EXPECT_EQ(found, 1) << n << " mod " << p << "^" << i;
        a = lifted;
        stages.push_back({i, static_cast<int>(P), static_cast<int>(a), static_cast<int>(P - a)});
    }
    return stages;
}

// The table of the compiled-in run: the roots of 2 modulo 7^i up to 7^8.
const std::vector<Stage> table = stages_by_search(2, 7, 8);

// The figures of the compiled-in run against the roots found by search: the
// least root 3 of 2 modulo 7 (the instance: n = 2, p = 7, k = 8) and
// 4 = 7 - 3, the inverses of 2 * 3 and 2 * 4 modulo 7, then for each 7^i of
// the table i, 7^i and its two roots.
TEST(HenselPow7ExpectedFile, HoldsTheFiguresOfTheRun)
{
    const int n = 2;
    const int p = 7;
    const int a = least_root_by_search(n, p);
    ASSERT_GT(a, 0);
    ASSERT_EQ(table.size(), 7u); // 7^2 to 7^8
    std::vector<long long> figures = {a, p - a, inverse_by_search(2 * a, p), inverse_by_search(2 * (p - a), p)};
    for (const Stage& s : table)
        figures.insert(figures.end(), {s.i, s.P, s.a, s.b});
    const std::string expected = expected_transcript("hensel_pow7");
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(expected.find("FAUX"), std::string::npos);
}

TEST(HenselPow7Table, RowsAreLiftedRootsOfTwo)
{
    std::int64_t previous_P = 7;
    std::int64_t previous_a = 3;
    std::int64_t previous_b = 4;
    for (const Stage& s : table) {
        const std::int64_t a = s.a;
        const std::int64_t b = s.b;
        EXPECT_EQ(s.P, previous_P * 7);
        EXPECT_EQ(a * a % s.P, 2) << "7^" << s.i;
        EXPECT_EQ(b * b % s.P, 2) << "7^" << s.i;
        EXPECT_EQ(a + b, s.P) << "7^" << s.i;
        EXPECT_EQ(a % previous_P, previous_a) << "7^" << s.i;
        EXPECT_EQ(b % previous_P, previous_b) << "7^" << s.i;
        // The check squares pass 2^31 - 1 from 7^6 on: the compiled-in run
        // forms them beyond 32 bits.
        EXPECT_EQ(std::max(a, b) * std::max(a, b) > INT_MAX, s.i >= 6) << "7^" << s.i;
        previous_P = s.P;
        previous_a = a;
        previous_b = b;
    }
}

TEST(HenselPow7, CompiledInInstanceMatchesTheExpectedTranscript)
{
    // In the sanitizer build this also shows that no product of the lifts or
    // of the checks overflows.
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 2, .p = 7, .k = 8}); }), expected_transcript("hensel_pow7"));
}

TEST(HenselPow7, EachFailedCheckPrintsItsMarker)
{
    // 3 is no square modulo 7: the search ends at a = 7, b = 0, both inverses
    // are 0, and all three checks fail at every stage.
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 3, .p = 7, .k = 3}); }),
              "\n *7 0\n **0 0"
              "\n p^2 = 49    7 0   FAUX   FFAUX   FFFAUX"
              "\n p^3 = 343    7 0   FAUX   FFAUX   FFFAUX");
    // 9 = 2 mod 7 is compared unreduced: no candidate matches it.
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 9, .p = 7, .k = 2}); }),
              "\n *7 0\n **0 0\n p^2 = 49    7 0   FAUX   FFAUX   FFFAUX");
    // 0 has no root among 1 .. 6: the stand-in 7 has 7^2 = 0 mod 49, not mod 343;
    // 0 is a root but not 49 - 7.
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 0, .p = 7, .k = 3}); }),
              "\n *7 0\n **0 0"
              "\n p^2 = 49    7 0   FAUX"
              "\n p^3 = 343    7 0   FAUX   FFAUX");
    // Modulo 2 the derivative 2a has no inverse: 1 is not lifted, and stays a
    // root of 1 modulo every 2^i, but b = 1 is not its partner 2^i - 1.
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 1, .p = 2, .k = 3}); }),
              "\n *1 1\n **0 0"
              "\n p^2 = 4    1 1   FAUX"
              "\n p^3 = 8    1 1   FAUX");
    // Modulo 4, 1 needs no lift, while 3 - (9 - 1) * 1 = -5 -> 11 is no root
    // modulo 16, nor 11 - 120 -> 19 modulo 64.
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 1, .p = 4, .k = 3}); }),
              "\n *1 3\n **1 1"
              "\n p^2 = 16    1 11   FAUX   FFFAUX"
              "\n p^3 = 64    1 19   FAUX   FFFAUX");
}

// The lines of a run read back: first roots, inverses, then one Stage per
// power, with whatever follows the roots of each power in tails.
struct Transcript {
    int a0 = 0, b0 = 0, c = 0, d = 0;
    std::vector<Stage> stages;
    std::vector<std::string> tails;
};

Transcript read_transcript(const std::string& out)
{
    Transcript run;
    int used = 0;
    EXPECT_EQ(std::sscanf(out.c_str(), "\n *%d %d\n **%d %d%n", &run.a0, &run.b0, &run.c, &run.d, &used), 4)
        << out;
    for (std::size_t at = used; at < out.size();) {
        Stage s{};
        int n = 0;
        EXPECT_EQ(std::sscanf(out.c_str() + at, "\n p^%d = %d    %d %d%n", &s.i, &s.P, &s.a, &s.b, &n), 4)
            << out.substr(at);
        if (n == 0)
            break;
        EXPECT_EQ(out.substr(at, n), stage_line(s));
        const std::size_t next = std::min(out.find("\n p^", at + n), out.size());
        run.stages.push_back(s);
        run.tails.push_back(out.substr(at + n, next - at - n));
        at = next;
    }
    return run;
}

struct Instance {
    int number;
    int p;
    int last;
};

TEST(HenselPow7, RootsLiftedToEveryPower)
{
    // Up to the largest power of p in 32 bits (7^11 = 1977326743, 3^19,
    // 46337^2), where the lifting steps come nearest to the 64-bit range.
    const Instance cases[] = {
        {2, 7, 11}, {4, 7, 6}, {1, 3, 19}, {2, 17, 7}, {3, 11, 8}, {10, 13, 8}, {2, 46337, 2},
    };
    for (const Instance& c : cases) {
        const Transcript run = read_transcript(capture_stdout([c] { run_hensel_pow7({.n = c.number, .p = c.p, .k = c.last}); }));
        int a0 = 1;
        while (a0 * a0 % c.p != c.number)
            ++a0;
        EXPECT_EQ(run.a0, a0) << c.number << " mod " << c.p;
        EXPECT_EQ(run.b0, c.p - a0);
        EXPECT_EQ(2LL * a0 * run.c % c.p, 1);
        EXPECT_EQ(2LL * (c.p - a0) * run.d % c.p, 1);
        ASSERT_EQ(run.stages.size(), static_cast<std::size_t>(c.last - 1)) << c.number << " mod " << c.p;
        std::int64_t P = c.p;
        std::int64_t a = a0;
        for (std::size_t k = 0; k < run.stages.size(); ++k) {
            const Stage& s = run.stages[k];
            EXPECT_EQ(s.i, static_cast<int>(k) + 2);
            EXPECT_EQ(s.P, P * c.p);
            EXPECT_EQ(static_cast<std::int64_t>(s.a) * s.a % s.P, c.number) << c.p << "^" << s.i;
            EXPECT_EQ(s.a + s.b, s.P) << c.p << "^" << s.i;
            EXPECT_EQ(s.a % P, a) << c.p << "^" << s.i;
            EXPECT_EQ(run.tails[k], "") << c.p << "^" << s.i;
            P = s.P;
            a = s.a;
        }
    }
}

TEST(HenselPow7, NoStageBelowTheSquare)
{
    EXPECT_EQ(capture_stdout([] { run_hensel_pow7({.n = 2, .p = 7, .k = 1}); }), "\n *3 4\n **6 1");
}

// What hensel_pow7_check says of the instance.
std::string hensel_verdict(int n, int p, int k)
{
    return check_verdict({n, p, k});
}

TEST(HenselPow7Instance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int n = console::program.parameters[0].value;
    const int p = console::program.parameters[1].value;
    const int k = console::program.parameters[2].value;
    EXPECT_EQ(hensel_verdict(n, p, k), "");
    EXPECT_EQ(capture_stdout([=] { run_hensel_pow7({.n = n, .p = p, .k = k}); }), expected_transcript("hensel_pow7"));
}

TEST(HenselPow7Instance, LastPowerMustBeAnInt)
{
    // For each prime, the last k with p^k <= 2^31 - 1 is accepted, the next refused.
    struct Case {
        int p;
        int last;
    } cases[] = {{3, 19}, {5, 13}, {7, 11}, {11, 8}, {13, 8}, {1289, 3}, {1291, 2}, {46337, 2}};
    // The largest prime to the largest exponent: 46337^19 passes even 64 bits,
    // so the power must stop growing once it leaves the int range.
    EXPECT_EQ(hensel_verdict(1, 46337, LAST_EXPONENT_MAX), "k: p^k doit etre au plus 2147483647");
    for (const Case& c : cases) {
        EXPECT_EQ(hensel_verdict(1, c.p, c.last), "") << c.p;
        if (c.last < LAST_EXPONENT_MAX) {
            EXPECT_EQ(hensel_verdict(1, c.p, c.last + 1), "k: p^k doit etre au plus 2147483647") << c.p;
        }
    }
    EXPECT_EQ(console::program.parameters[2].most, LAST_EXPONENT_MAX);
}

// The largest k with p^k <= 2^31 - 1, by multiplying while the next power
// stays below the bound (p^k <= M / p exactly when p^(k+1) <= M).
int largest_exponent_by_division(int p)
{
    const std::int64_t bound = INT_MAX;
    int k = 1;
    for (std::int64_t power = p; power <= bound / p; power *= p)
        ++k;
    return k;
}

// Every odd prime of the range to every exponent of the range: accepted
// exactly up to its largest exponent. Past 64 bits (p^k from 46337^5 on) a
// power that kept growing would wrap around, below 2^31 for some k.
TEST(HenselPow7Instance, EveryPrimeToEveryExponentIsJudgedByItsPower)
{
    const console::parameter& p_range = console::program.parameters[1];
    const console::parameter& k_range = console::program.parameters[2];
    int largest_prime = 0;
    for (int p = 3; p <= p_range.most; p += 2) {
        if (!is_prime_by_trial_division(p))
            continue;
        largest_prime = p;
        const int last = largest_exponent_by_division(p);
        for (int k = k_range.least; k <= k_range.most; ++k)
            ASSERT_EQ(hensel_verdict(1, p, k), k <= last ? "" : "k: p^k doit etre au plus 2147483647")
                << p << "^" << k;
    }
    // The largest k for the largest prime, and one more.
    ASSERT_EQ(largest_exponent_by_division(largest_prime), 2);
    EXPECT_EQ(hensel_verdict(1, largest_prime, 2), "");
    EXPECT_EQ(hensel_verdict(1, largest_prime, 3), "k: p^k doit etre au plus 2147483647");
    // The least prime reaches the largest exponent of the range.
    EXPECT_EQ(largest_exponent_by_division(3), k_range.most);
}

TEST(HenselPow7Instance, CheckRefusesCompositesAndUnreducedNumbers)
{
    EXPECT_EQ(hensel_verdict(1, 9, 2), "p: doit etre un nombre premier impair");
    EXPECT_EQ(hensel_verdict(1, 46340, 2), "p: doit etre un nombre premier impair");
    EXPECT_EQ(hensel_verdict(7, 7, 8), "n: doit etre inferieur a p");
    EXPECT_EQ(hensel_verdict(9, 7, 8), "n: doit etre inferieur a p"); // 2 + 7: its roots are 2's
    // The prime is judged first, then n, then k.
    EXPECT_EQ(hensel_verdict(10, 9, 19), "p: doit etre un nombre premier impair");
    EXPECT_EQ(hensel_verdict(10, 7, 19), "n: doit etre inferieur a p");
}

// Hensel's lemma lifts a root that exists: n must be a square modulo p, and a
// nonzero one (n = 0 and n = p are refused by the range and by n < p). The
// squares modulo 7 are 1, 2, 4; modulo 11: 1, 3, 4, 5, 9; modulo 46337, 2 is
// one (46337 = 1 mod 8) and 3 is not (46337 = 2 mod 3, = 1 mod 4).
TEST(HenselPow7Instance, NumberMustBeANonzeroSquareModuloP)
{
    struct Case {
        int n, p;
        const char* verdict;
    } cases[] = {
        {1, 7, ""}, {2, 7, ""}, {4, 7, ""},
        {3, 7, "n: doit etre un carre non nul modulo p"},
        {5, 7, "n: doit etre un carre non nul modulo p"},
        {6, 7, "n: doit etre un carre non nul modulo p"},
        {3, 11, ""}, {5, 11, ""}, {9, 11, ""},
        {2, 11, "n: doit etre un carre non nul modulo p"},
        {10, 11, "n: doit etre un carre non nul modulo p"},
        {2, 3, "n: doit etre un carre non nul modulo p"},
        {2, 46337, ""},
        {3, 46337, "n: doit etre un carre non nul modulo p"},
        {46336, 46337, ""},  // -1, a square since 46337 = 1 mod 4
        {7, 7, "n: doit etre inferieur a p"},  // n = 0 mod p
    };
    for (const Case& c : cases)
        EXPECT_EQ(hensel_verdict(c.n, c.p, 2), c.verdict) << c.n << " mod " << c.p;
    // The residue is judged after the prime and n < p, before k.
    EXPECT_EQ(hensel_verdict(3, 9, 2), "p: doit etre un nombre premier impair");
    EXPECT_EQ(hensel_verdict(3, 7, 12), "n: doit etre un carre non nul modulo p");
}

TEST(HenselPow7Instance, EveryAcceptedInstanceIsLifted)
{
    // Every n modulo the primes below 40, each to its last power: a residue
    // is accepted and its stages show no failure; a non-residue is refused
    // (and the run, given one anyway, shows all three failures at every stage).
    int primes_tried = 0;
    for (int p = 3; p < 40; p += 2) {
        if (!hensel_verdict(1, p, 2).empty())
            continue;
        ++primes_tried;
        int k = 2;
        while (k < LAST_EXPONENT_MAX && hensel_verdict(1, p, k + 1).empty())
            ++k;
        for (int n = 1; n < p; ++n) {
            bool residue = false;
            for (int x = 1; x < p; ++x)
                residue = residue || x * x % p == n;
            EXPECT_EQ(hensel_verdict(n, p, k).empty(), residue) << n << ' ' << p;
            const std::string out = capture_stdout([=] { run_hensel_pow7({.n = n, .p = p, .k = k}); });
            if (residue) {
                EXPECT_EQ(out.find("FAUX"), std::string::npos) << n << ' ' << p;
            } else {
                EXPECT_EQ(count_occurrences(out, "   FFAUX"), k - 1) << n << ' ' << p;
                EXPECT_EQ(count_occurrences(out, "   FFFAUX"), k - 1) << n << ' ' << p;
            }
        }
    }
    EXPECT_EQ(primes_tried, 11); // 3, 5, 7, ..., 37
}

// What the lifting reports is what it prints: the roots, the inverses and
// each stage's power and roots make the transcript again.
TEST(HenselPow7Report, EachLineIsReportedWithItsNumbers)
{
    for (const hensel_pow7_instance instance :
         {hensel_pow7_instance{2, 7, 8}, hensel_pow7_instance{1, 3, 19}, hensel_pow7_instance{4, 5, 13}}) {
        std::string rebuilt;
        const std::string out = capture_stdout([&] {
            lift_hensel_pow7(instance, {.roots = [&](int a, int b) { rebuilt += "\n *" + std::to_string(a) + " " +
                                                                               std::to_string(b); },
                                        .inverses = [&](int c, int d) { rebuilt += "\n **" + std::to_string(c) +
                                                                                   " " + std::to_string(d); },
                                        .stage = [&](int i, int P, int a, int b) {
                                            rebuilt += stage_line({i, P, a, b});
                                        }});
        });
        EXPECT_EQ(out, rebuilt) << instance.n << " " << instance.p << " " << instance.k;
        EXPECT_EQ(out, capture_stdout([=] { run_hensel_pow7(instance); }));
    }
}

} // namespace
