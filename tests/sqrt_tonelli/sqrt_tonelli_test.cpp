#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "reference.h"
#include "instance.h"
#include "sqrt_tonelli.h"
#include "text.h"

namespace {

// The figures of the compiled-in run, in the order printed: p = 36097,
// a = 9961, the non-residue h = 5 and 36096 = 2^8 * 141 (j = 8, q = 141); then
// the start values and the four passes, j, z, w, v, each with 1 and
// -1 = 36096; then the root, 5099.
TEST(SqrtTonelliExpectedFile, HoldsTheFiguresOfTheRun)
{
    const std::string expected = expected_transcript("sqrt_tonelli");
    std::vector<long long> figures = {36097, 9961, 5, 8, 141};
    const struct {
        long long j, z, w, v;
    } passes[] = {
        {8, 20855, 15887, 7468},
        {5, 20210, 29552, 9695},
        {4, 6545, 10114, 1434},
        {3, 25983, 5902, 310},
        {2, 30195, 1, 5099},
    };
    for (const auto& pass : passes)
        figures.insert(figures.end(), {pass.j, pass.z, pass.w, pass.v, 1, 36096});
    figures.insert(figures.end(), {9961, 36097, 5099});
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(expected.find("FAUX"), std::string::npos);
}

TEST(SqrtTonelli, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(capture_stdout([] { run_sqrt_tonelli({.a = 9961, .p = 36097}); }), expected_transcript("sqrt_tonelli"));
}

TEST(SqrtTonelli, NonResidueStopsAfterTheHeader)
{
    EXPECT_EQ(capture_stdout([] { run_sqrt_tonelli({.a = 5, .p = 36097}); }),
              "\n  p = 36097    a = 5\n\n 5 n'est pas un carre ");
    EXPECT_EQ(capture_stdout([] { run_sqrt_tonelli({.a = 3, .p = 89}); }), "\n  p = 89    a = 3\n\n 3 n'est pas un carre ");
}

TEST(SqrtTonelli, OtherPrimes)
{
    // p = 89: 88 = 2^3 * 11, h = 3; 22 has the roots 17 and 72.
    const std::string small = capture_stdout([] { run_sqrt_tonelli({.a = 22, .p = 89}); });
    EXPECT_TRUE(small.starts_with("\n  p = 89    a = 22\n\n h = 3    j= 3 q= 11\n")) << small;
    EXPECT_TRUE(small.ends_with(" \n\n Racine carree de 22 modulo 89 = 17\n")) << small;
    // p = 3 mod 4: j = 1, the start root a^((q+1)/2) is already right, no pass.
    EXPECT_EQ(capture_stdout([] { run_sqrt_tonelli({.a = 5, .p = 11}); }),
              "\n  p = 11    a = 5\n\n h = 2    j= 1 q= 5\n"
              "\n\n  j= 1  z=   10  w=    1  v=    4    *** 1  10 ***"
              " \n\n Racine carree de 5 modulo 11 = 4\n");
}

TEST(SqrtTonelli, UnreducedNumberFailsTheSelfCheck)
{
    // 46058 = 9961 + 36097: the same root 5099, whose square reduces to 9961, not 46058.
    const std::string out = capture_stdout([] { run_sqrt_tonelli({.a = 46058, .p = 36097}); });
    EXPECT_TRUE(out.ends_with(" \n\n Racine carree de 46058 modulo 36097 = 5099\nFAUX")) << out;
}

TEST(SqrtTonelli, CompositeModulusEndsInsteadOfSearchingForever)
{
    // Modulo 25 no power w^(2^i) with i < j need be 1: the passes stop and the check says so.
    const std::string out = capture_stdout([] { run_sqrt_tonelli({.a = 7, .p = 25}); });
    EXPECT_TRUE(contains_in_order(out, {" Racine carree de 7 modulo 25 = ", "FAUX"})) << out;
}

// What sqrt_tonelli_check says of the instance.
std::string tonelli_verdict(int a, int p)
{
    return check_verdict({a, p});
}

TEST(SqrtTonelliInstance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int a = console::program.parameters[0].value;
    const int p = console::program.parameters[1].value;
    EXPECT_EQ(tonelli_verdict(a, p), "");
    EXPECT_EQ(capture_stdout([=] { run_sqrt_tonelli({.a = a, .p = p}); }), expected_transcript("sqrt_tonelli"));
}

TEST(SqrtTonelliInstance, CheckRefusesCompositeModuliAndUnreducedNumbers)
{
    struct Case {
        int a;
        int p;
        const char* verdict;
    } cases[] = {
        {1, 3, ""},                                        // the least prime of the range
        {2, 3, ""},                                        // a non-residue is answered
        {1, 9, "p: doit etre un nombre premier impair"},   // odd, composite
        {1, 4, "p: doit etre un nombre premier impair"},   // even
        {1, 25, "p: doit etre un nombre premier impair"},  // a prime's square
        {46336, 46337, ""},                                // the largest prime of the range
        {1, 46341, "p: doit etre un nombre premier impair"}, // 46341 = 3^2 * 5149
        {12, 13, ""},                                      // a = p - 1
        {13, 13, "a: doit etre inferieur a p"},            // a = p
        {46058, 36097, "a: doit etre inferieur a p"},      // 9961 + 36097
    };
    for (const Case& c : cases)
        EXPECT_EQ(tonelli_verdict(c.a, c.p), c.verdict) << c.a << ' ' << c.p;
}

TEST(SqrtTonelliInstance, EveryAcceptedInstanceIsAnsweredRightly)
{
    // Every accepted a modulo every odd prime below 200: a root whose square is
    // a, or the non-residue line exactly when a is one; never "FAUX".
    int tried = 0;
    int primes_worth = 0; // the accepted pairs: p - 1 numbers for each odd prime p
    for (int p = 3; p < 200; p += 2) {
        primes_worth += is_prime_by_trial_division(p) ? p - 1 : 0;
        for (int a = 1; a < p; ++a) {
            if (!tonelli_verdict(a, p).empty())
                continue;
            ++tried;
            const std::string out = capture_stdout([=] { run_sqrt_tonelli({.a = a, .p = p}); });
            EXPECT_EQ(root_answer_fault(out, a, p), "") << a << ' ' << p;
        }
    }
    EXPECT_EQ(tried, primes_worth);
}

} // namespace
