#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "reference.h"
#include "instance.h"
#include "sqrt_halving_small.h"
#include "text.h"

namespace {

std::string run(int p, int a)
{
    return capture_stdout([=] { run_sqrt_halving_small({.a = a, .p = p}); });
}

// The figures of the compiled-in run against the method computed apart: p and
// a (the instance), the least non-residue h by search; the identity
// a^((p-1)/2) . h^(p-1) and each halving, every product 1 by power_mod, until
// exp1 is odd; a, p and the root a^((exp1+1)/2) . h^(exp2/2), whose square is a.
TEST(SqrtHalvingSmallExpectedFile, HoldsTheFiguresOfTheRun)
{
    const int p = 89;
    const int a = 22;
    ASSERT_TRUE(is_prime_by_trial_division(p));
    ASSERT_EQ(p % 4, 1);
    ASSERT_TRUE(is_square_by_search(a, p));
    const int h = least_nonsquare_by_search(p);
    const halving_trace trace = halving_by_powers(a, h, p);
    for (const halving_step& step : trace.steps)
        EXPECT_EQ(power_product(a, step.exp1, h, step.exp2, p), 1) << step.exp1 << ' ' << step.exp2;
    EXPECT_EQ(trace.steps.size(), static_cast<std::size_t>(twos_in(p - 1)));
    EXPECT_EQ(trace.root * trace.root % p, a);
    std::vector<long long> figures = {p, a, h};
    const std::vector<long long> lines = halving_line_figures(a, h, p, trace);
    figures.insert(figures.end(), lines.begin(), lines.end());
    figures.insert(figures.end(), {a, p, trace.root});
    const std::string expected = expected_transcript("sqrt_halving_small");
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(expected.find("FAUX"), std::string::npos);
}

TEST(SqrtHalvingSmall, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(run(89, 22), expected_transcript("sqrt_halving_small"));
}

TEST(SqrtHalvingSmall, NonResidueStopsAfterTheHeader)
{
    struct Case {
        int p, a;
        const char* out;
    };
    const std::vector<Case> cases = {
        {89, 3, "\n  p = 89    a = 3\n\n 3 n'est pas un carre "},
        {13, 5, "\n  p = 13    a = 5\n\n 5 n'est pas un carre "},
        // p divides a: Euler's power is 0.
        {89, 0, "\n  p = 89    a = 0\n\n 0 n'est pas un carre "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.p, c.a), c.out) << c.p << ' ' << c.a;
}

TEST(SqrtHalvingSmall, FailedSelfCheckEndsTheTranscript)
{
    // 111 = 22 + 89: the same working and root, whose square reduces to 22, not 111.
    EXPECT_TRUE(run(89, 111).ends_with("   111^11 . 3^44 = 1 \n\n Racine carree de 111 modulo 89 = 17\nFAUX"));
    // p = 3 mod 4: (p-1)/2 is odd, the first halving loses the invariant.
    EXPECT_EQ(run(7, 2), "\n  p = 7    a = 2\n\n h = 3 "
                         "\n\n exp1=    3   exp2 =     6   2^3 . 3^6 = 1"
                         "\n\n exp1=     1   exp2 =     6   2^1 . 3^6 = 2"
                         " \n\n Racine carree de 2 modulo 7 = 5\nFAUX");
}

TEST(SqrtHalvingSmall, PrimeThreeStopsHalvingAtExponentZero)
{
    // exp1 = 1 halves to 0, which is even: halving it again would never end.
    EXPECT_EQ(run(3, 1), "\n  p = 3    a = 1\n\n h = 2 "
                         "\n\n exp1=    1   exp2 =     2   1^1 . 2^2 = 1"
                         "\n\n exp1=         exp2 =     2   1^0 . 2^2 = 1"
                         " \n\n Racine carree de 1 modulo 3 = 2\n");
}

TEST(SqrtHalvingSmall, RootOfEveryResidueModuloPrimesOneModFour)
{
    // From 1 to 7 factors 2 in p - 1.
    for (const int p : {5, 13, 17, 89, 97, 193, 257, 641}) {
        for (int x = 1; x <= p / 2; ++x) {
            const int a = x * x % p;
            const std::string out = run(p, a);
            EXPECT_EQ(out.find("FAUX"), std::string::npos) << p << ' ' << a;
            const int r = printed_root(out);
            EXPECT_EQ(r * r % p, a) << p << ' ' << a;
            // The opening line, then one line per halving: one fewer than the twos of p - 1.
            EXPECT_EQ(count_occurrences(out, "\n\n exp1="), twos_in(p - 1)) << p << ' ' << a;
            // Every product after its correction is 1: each is followed by the next
            // line or by the root.
            EXPECT_EQ(count_occurrences(out, " = 1\n\n exp1=") + count_occurrences(out, " = 1 \n\n Racine"),
                      twos_in(p - 1))
                << out;
        }
    }
}

// What sqrt_halving_small_check says of the instance.
std::string halving_verdict(int a, int p)
{
    return check_verdict({a, p});
}

TEST(SqrtHalvingSmallInstance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int a = console::program.parameters[0].value;
    const int p = console::program.parameters[1].value;
    EXPECT_EQ(halving_verdict(a, p), "");
    EXPECT_EQ(run(p, a), expected_transcript("sqrt_halving_small"));
}

TEST(SqrtHalvingSmallInstance, CheckRefusesWhatTheHalvingCannotDo)
{
    struct Case {
        int a;
        int p;
        const char* verdict;
    } cases[] = {
        {1, 3, "p: doit etre egal a 1 modulo 4"},  // prime, 3 mod 4: the halving loses the identity
        {4, 5, ""},                                // the least prime that is 1 mod 4
        {2, 7, "p: doit etre egal a 1 modulo 4"},
        {1, 9, "p: doit etre un nombre premier impair"}, // 1 mod 4, composite
        {1, 21, "p: doit etre un nombre premier impair"},
        {1, 46327, "p: doit etre egal a 1 modulo 4"},    // the largest such prime of the range
        {46336, 46337, ""},                        // the largest prime of the range, 1 mod 4
        {1, 46341, "p: doit etre un nombre premier impair"},
        {88, 89, ""},
        {89, 89, "a: doit etre inferieur a p"},
        {111, 89, "a: doit etre inferieur a p"},   // 22 + 89, whose check says FAUX
    };
    for (const Case& c : cases)
        EXPECT_EQ(halving_verdict(c.a, c.p), c.verdict) << c.a << ' ' << c.p;
}

TEST(SqrtHalvingSmallInstance, EveryAcceptedInstanceIsAnsweredRightly)
{
    // Every a modulo every prime below 300 that is 1 mod 4: a root whose
    // square is a, or the non-residue line exactly when a is one; never "FAUX".
    int tried = 0;
    int primes_worth = 0; // the accepted pairs: p - 1 numbers for each such prime p
    for (int p = 5; p < 300; p += 4) {
        primes_worth += is_prime_by_trial_division(p) ? p - 1 : 0;
        for (int a = 1; a < p; ++a) {
            if (!halving_verdict(a, p).empty())
                continue;
            ++tried;
            const std::string out = run(p, a);
            EXPECT_EQ(root_answer_fault(out, a, p), "") << a << ' ' << p;
        }
    }
    EXPECT_EQ(tried, primes_worth);
}

} // namespace
