#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "reference.h"
#include "instance.h"
#include "sqrt_tonelli.h"
#include "text.h"

namespace {

// One pass of Tonelli-Shanks: v^2 = a w mod p, w of order dividing 2^(j-1),
// z of order exactly 2^j.
struct Pass {
    int j, z, w, v;
};

int times(int x, int y, int p)
{
    return static_cast<int>(static_cast<std::int64_t>(x) * y % p);
}

// The passes for the residue a modulo the odd prime p with the non-residue h,
// by the reference powers: p - 1 = 2^j q with q odd, then z = h^q, w = a^q,
// v = a^((q+1)/2); while w != 1, with 2^i the order of w (i < j) and
// b = z^(2^(j-i-1)), the next pass is (i, b^2, w b^2, v b).
std::vector<Pass> tonelli_passes(int a, int p, int h)
{
    int j = 0;
    int q = p - 1;
    for (; q % 2 == 0; q /= 2)
        ++j;
    std::vector<Pass> passes = {{j, power_mod(h, q, p), power_mod(a, q, p), power_mod(a, (q + 1) / 2, p)}};
    while (passes.back().w != 1 && passes.size() <= 32) {
        const Pass last = passes.back();
        int i = 0;
        while (i < last.j && power_mod(last.w, std::int64_t{1} << i, p) != 1)
            ++i;
        if (i == last.j) {
            ADD_FAILURE() << "w = " << last.w << " has no order below 2^" << last.j;
            break;
        }
        const int b = power_mod(last.z, std::int64_t{1} << (last.j - i - 1), p);
        const int z = times(b, b, p);
        passes.push_back({i, z, times(last.w, z, p), times(last.v, b, p)});
    }
    return passes;
}

// The figures of the compiled-in run against the method computed apart: p
// and a (the instance), the least non-residue h by search, j and q of
// p - 1 = 2^j q, then each pass's j, z, w, v with w^(2^(j-1)) = 1 and
// z^(2^(j-1)) = -1, then a, p and the root, the last v, whose square is a.
TEST(SqrtTonelliExpectedFile, HoldsTheFiguresOfTheRun)
{
    const int p = 36097;
    const int a = 9961;
    ASSERT_TRUE(is_prime_by_trial_division(p));
    ASSERT_TRUE(is_square_by_search(a, p));
    const int h = least_nonsquare_by_search(p);
    const std::vector<Pass> passes = tonelli_passes(a, p, h);
    std::vector<long long> figures = {p, a, h, passes[0].j, (p - 1) >> passes[0].j};
    for (const Pass& pass : passes) {
        EXPECT_EQ(times(pass.v, pass.v, p), times(a, pass.w, p)) << "pass j = " << pass.j;
        const std::int64_t order = std::int64_t{1} << (pass.j - 1);
        const int w_power = power_mod(pass.w, order, p);
        const int z_power = power_mod(pass.z, order, p);
        EXPECT_EQ(w_power, 1) << "pass j = " << pass.j;
        EXPECT_EQ(z_power, p - 1) << "pass j = " << pass.j;
        figures.insert(figures.end(), {pass.j, pass.z, pass.w, pass.v, w_power, z_power});
    }
    const int root = passes.back().v;
    EXPECT_EQ(times(root, root, p), a);
    EXPECT_EQ(root, 5099); // the root its about text gives
    figures.insert(figures.end(), {a, p, root});
    const std::string expected = expected_transcript("sqrt_tonelli");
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
