#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "instance.h"
#include "reference.h"
#include "sqrt_halving_large.h"
#include "text.h"

namespace {

std::string run(int p, int a)
{
    return capture_stdout([=] { run_sqrt_halving_large({.a = a, .p = p}); });
}

// The figures of the compiled-in run against the method computed apart: no
// header; the least non-residue h modulo p = 57649 by search (the instance,
// with a = 9964); the identity and each halving, every product 1 by
// power_mod in 64 bits; the root, whose square is a.
TEST(SqrtHalvingLargeExpectedFile, HoldsTheFiguresOfTheRun)
{
    const int p = 57649;
    const int a = 9964;
    ASSERT_TRUE(is_prime_by_trial_division(p));
    ASSERT_EQ(p % 4, 1);
    ASSERT_TRUE(is_square_by_search(a, p));
    const int h = least_nonsquare_by_search(p);
    const halving_trace trace = halving_by_powers(a, h, p);
    for (const halving_step& step : trace.steps)
        EXPECT_EQ(power_product(a, step.exp1, h, step.exp2, p), 1) << step.exp1 << ' ' << step.exp2;
    EXPECT_EQ(trace.steps.size(), static_cast<std::size_t>(twos_in(p - 1)));
    EXPECT_EQ(static_cast<long long>(trace.root) * trace.root % p, a);
    std::vector<long long> figures = {h};
    const std::vector<long long> lines = halving_line_figures(a, h, p, trace);
    figures.insert(figures.end(), lines.begin(), lines.end());
    figures.push_back(trace.root);
    const std::string expected = expected_transcript("sqrt_halving_large");
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(expected.find("p = "), std::string::npos);
    EXPECT_EQ(expected.find("FAUX"), std::string::npos);
}

// In the sanitizer build this run also proves that no product passes
// 2^31 - 1: the guarded trace and the plain root 15810 * 24741 = 391155210
// and square 6745^2 = 45495025 (signed overflow traps there).
TEST(SqrtHalvingLarge, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(run(57649, 9964), expected_transcript("sqrt_halving_large"));
}

TEST(SqrtHalvingLarge, TraceProductsTakeEachGuardedCase)
{
    constexpr int p = 57649;
    struct Power {
        int base, exponent, value;
    };
    const std::vector<Power> powers = {
        // Halvings 1 and 2 before the correction: 1 . 57648, an exact product.
        {9964, 14412, 1},
        {9964, 7206, 1},
        {13, 28824, 57648},
        // After the correction: 1 . 1, the division case.
        {13, 57648, 1},
        // Halving 3: 57648 . 57648, the halving form.
        {9964, 3603, 57648},
        // The factors of the root.
        {9964, 1802, 15810},
        {13, 14412, 24741},
    };
    for (const Power& w : powers) {
        EXPECT_EQ(power_mod(w.base, w.exponent, p), w.value) << w.base << '^' << w.exponent;
        EXPECT_EQ(arith::mod_pow_guarded(w.base, w.exponent, p), w.value) << w.base << '^' << w.exponent;
    }
    EXPECT_EQ(arith::mod_mul_guarded(1, 57648, p), 57648);
    EXPECT_EQ(arith::mod_mul_guarded(1, 1, p), 1);
    EXPECT_EQ(arith::mod_mul_guarded(57648, 57648, p), 1);
}

TEST(SqrtHalvingLarge, NonResidueIsTheWholeTranscript)
{
    // 13 is the least non-residue modulo 57649; p divides 0.
    EXPECT_EQ(run(57649, 13), " 13 n'est pas un carre ");
    EXPECT_EQ(run(57649, 0), " 0 n'est pas un carre ");
    EXPECT_EQ(run(89, 3), " 3 n'est pas un carre ");
}

TEST(SqrtHalvingLarge, FailedSelfCheckEndsTheTranscript)
{
    // 111 = 22 + 89: root 17, whose square reduces to 22, not 111.
    EXPECT_EQ(run(89, 111), " h = 3 "
                            "\n\n exp1=   44   exp2 =   88   111^44 . 3^88 = 1"
                            "\n\n exp1=   22   exp2 =   88   111^22 . 3^88 = 1"
                            "\n\n exp1=   11   exp2 =   44   111^11 . 3^44 = 1"
                            " \n\nRacine carree = 17\nFAUX");
    // p = 3 mod 4: the first halving loses the invariant, and its product is not 1.
    EXPECT_EQ(run(7, 2), " h = 3 "
                         "\n\n exp1=    3   exp2 =    6   2^3 . 3^6 = 1"
                         "\n\n exp1=    1   exp2 =    6   2^1 . 3^6 = 2"
                         " \n\nRacine carree = 5\nFAUX");
    // Modulo the composite 21 the opening product is 4, so the opening lines are left out.
    EXPECT_EQ(run(21, 1), " h = 2 "
                          "\n\n exp1=    5   exp2 =   20   1^5 . 2^20 = 4"
                          " \n\nRacine carree = 16\nFAUX");
}

TEST(SqrtHalvingLarge, PrimeThreeStopsHalvingAtExponentZero)
{
    EXPECT_EQ(run(3, 1), " h = 2 "
                         "\n\n exp1=    1   exp2 =    2   1^1 . 2^2 = 1"
                         "\n\n exp1=        exp2 =    2   1^0 . 2^2 = 1"
                         " \n\nRacine carree = 2\n");
}

TEST(SqrtHalvingLarge, RootsModuloOtherPrimesOneModFour)
{
    // 40961 = 2^13 * 5 + 1 and 46337 = 2^8 * 181 + 1 bring bases above 39999
    // into the guarded squarings while the plain root products still fit.
    for (const int p : {13, 89, 257, 40961, 46337}) {
        for (int x = 2; x <= 40 && x <= p / 2; ++x) {
            const int a = x * x % p;
            const std::string out = run(p, a);
            EXPECT_EQ(out.find("FAUX"), std::string::npos) << p << ' ' << a;
            const int r = printed_root(out);
            EXPECT_EQ(r * r % p, a) << p << ' ' << a;
            EXPECT_EQ(count_occurrences(out, " = 1\n\n exp1=") + count_occurrences(out, " = 1 \n\nRacine"),
                      twos_in(p - 1))
                << out;
        }
    }
}

// What sqrt_halving_large_check says of the instance.
std::string large_verdict(int a, int p)
{
    return check_verdict({a, p});
}

TEST(SqrtHalvingLargeInstance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int a = console::program.parameters[0].value;
    const int p = console::program.parameters[1].value;
    EXPECT_EQ(large_verdict(a, p), "");
    EXPECT_EQ(run(p, a), expected_transcript("sqrt_halving_large"));
}

TEST(SqrtHalvingLargeInstance, CheckRefusesWhatTheHalvingCannotDo)
{
    struct Case {
        int a;
        int p;
        const char* verdict;
    } cases[] = {
        {1, 3, "p: doit etre egal a 1 modulo 4"},
        {4, 5, ""},
        {1, 21, "p: doit etre un nombre premier impair"},
        {1, 65519, "p: doit etre egal a 1 modulo 4"}, // the largest prime below 65535 that is 3 mod 4
        {65520, 65521, ""},                           // the largest prime below 65535
        {1, 65535, "p: doit etre un nombre premier impair"},
        {57648, 57649, ""},
        {57649, 57649, "a: doit etre inferieur a p"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(large_verdict(c.a, c.p), c.verdict) << c.a << ' ' << c.p;
}

TEST(SqrtHalvingLargeInstance, RootAndItsSquareBeyondThirtyTwoBits)
{
    // The roots of 4 modulo 57649 are 2 and 57647 = -2; the program finds
    // 57647, whose square 3323176609 and its factors' product pass 2^31 - 1:
    // formed by the guarded product they still come out right.
    const std::string out = run(57649, 4);
    EXPECT_TRUE(out.ends_with(" \n\nRacine carree = 57647\n")) << out;
    // Near the top of the range: every a = x^2 mod 65521 for a sample of x.
    for (int x = 2; x < 65521; x += 977) {
        const int a = static_cast<int>(static_cast<long long>(x) * x % 65521);
        const std::string root = run(65521, a);
        EXPECT_EQ(root.find("FAUX"), std::string::npos) << a;
        const int r = std::stoi(root.substr(root.rfind("= ") + 2));
        EXPECT_EQ(static_cast<long long>(r) * r % 65521, a) << a;
    }
}

} // namespace
