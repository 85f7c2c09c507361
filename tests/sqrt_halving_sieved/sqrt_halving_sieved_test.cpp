#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "capture.h"
#include "instance.h"
#include "reference.h"
#include "sqrt_halving_sieved.h"
#include "text.h"

namespace {

// A fresh table of exactly the given size: a read past its end is a heap
// overflow that the sanitizer build reports.
std::string run_sieved(int table_size, int limit, int start_index, int a)
{
    std::vector<int> table(table_size);
    return capture_stdout([&] { run_sqrt_halving_sieved(table, limit, start_index, a); });
}

std::string run_compiled_in_with(int a)
{
    return run_sieved(40001, 40000, 3500, a);
}

std::string run_root(int p, int a)
{
    return capture_stdout([=] { run_halving_root(p, a); });
}

// The primes up to limit in increasing order, by trial division: the packed
// list of the sieve, the prime at index i the (i + 1)-th.
std::vector<int> primes_up_to(int limit)
{
    std::vector<int> primes;
    for (int n = 2; n <= limit; ++n)
        if (is_prime_by_trial_division(n))
            primes.push_back(n);
    return primes;
}

// The first prime of the list from index start on that is 1 modulo 256, or 0.
int first_one_mod_256(const std::vector<int>& primes, int start)
{
    for (std::size_t i = start; i < primes.size(); ++i)
        if (primes[i] % 256 == 1)
            return primes[i];
    return 0;
}

// The figures of the compiled-in run against the method computed apart: the
// prime p, the first one that is 1 mod 256 from the prime at index 3500 on
// (the instance: a sieve to 40000, index 3500, a = 9961), by trial division;
// a, the least non-residue h by search; the identity and the seven halvings,
// every product 1 by power_mod; a, p and the root, whose square is a.
TEST(SqrtHalvingSievedExpectedFile, HoldsTheFiguresOfTheRun)
{
    const int a = 9961;
    const int p = first_one_mod_256(primes_up_to(SIEVE_LIMIT), 3500);
    ASSERT_NE(p, 0);
    ASSERT_TRUE(is_square_by_search(a, p));
    const int h = least_nonsquare_by_search(p);
    const halving_trace trace = halving_by_powers(a, h, p);
    for (const halving_step& step : trace.steps)
        EXPECT_EQ(power_product(a, step.exp1, h, step.exp2, p), 1) << step.exp1 << ' ' << step.exp2;
    EXPECT_EQ(trace.steps.size(), 1u + 7u); // the seven halvings the catalogue names
    EXPECT_EQ(static_cast<long long>(trace.root) * trace.root % p, a);
    std::vector<long long> figures = {p, a, h};
    const std::vector<long long> lines = halving_line_figures(a, h, p, trace);
    figures.insert(figures.end(), lines.begin(), lines.end());
    figures.insert(figures.end(), {a, p, trace.root});
    const std::string expected = expected_transcript("sqrt_halving_sieved");
    EXPECT_EQ(figures_of(expected), figures);
    EXPECT_EQ(expected.find("FAUX"), std::string::npos);
}

TEST(SqrtHalvingSieved, CompiledInInstanceMatchesTheExpectedTranscript)
{
    EXPECT_EQ(run_compiled_in_with(9961), expected_transcript("sqrt_halving_sieved"));
}

TEST(SqrtHalvingSieved, ChoosesTheFirstPrimeOneModulo256FromTheStartIndex)
{
    std::vector<int> table(40001);
    arith::sieve_primes(table, 40000);
    // The packed list is the primes by trial division, then zeros.
    std::vector<int> primes = primes_up_to(40000);
    ASSERT_EQ(primes.size(), 4203u);
    EXPECT_EQ(primes[3500], 32611);
    EXPECT_EQ(primes[3833], 36097);
    EXPECT_EQ(primes.back(), 39989);
    std::vector<int> packed = primes;
    packed.resize(table.size());
    EXPECT_EQ(table, packed);
    // Every start index of the list and past it.
    for (int index = 0; index <= 4210; ++index)
        ASSERT_EQ(choose_prime(table, index), first_one_mod_256(primes, index)) << index;
    EXPECT_EQ(choose_prime(table, 3500), 36097);
    EXPECT_EQ(choose_prime(table, 3833), 36097);
    EXPECT_EQ(choose_prime(table, 3834), 36353);
    EXPECT_EQ(choose_prime(table, 0), 257);
    // 39937 (index 4197) is the last prime below 40000 that is 1 modulo 256.
    EXPECT_EQ(choose_prime(table, 4197), 39937);
    EXPECT_EQ(choose_prime(table, 4198), 0);
    EXPECT_EQ(choose_prime(table, 4203), 0);
    EXPECT_EQ(choose_prime(table, 40000), 0);
}

TEST(SqrtHalvingSieved, SearchNeverReadsPastThePackedPrimes)
{
    struct Case {
        std::vector<int> table;
        int start_index;
        int chosen;
    };
    const std::vector<Case> cases = {
        {{3, 257, 0, 769}, 0, 257},
        {{3, 257, 0, 769}, 2, 0},
        // 769 lies after the zero that ends the list.
        {{3, 257, 0, 769}, 3, 0},
        // A list without a zero ends with the table.
        {{3, 5, 769}, 0, 769},
        {{3, 5, 769}, 3, 0},
        {{3, 5, 769}, 10, 0},
        {{}, 0, 0},
        {{2, 3, 5, 7, 0}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choose_prime(c.table, c.start_index), c.chosen) << c.start_index;
}

TEST(SqrtHalvingSieved, NoSuitablePrimeIsReportedInsteadOfTheRoot)
{
    // No prime up to 256 is 1 modulo 256 (257 is the first).
    EXPECT_EQ(run_sieved(257, 256, 0, 9961), "\n  aucun premier egal a 1 [256] a partir de l'indice 0 ");
    // A start index beyond the 168 primes up to 1000, and beyond the table itself.
    EXPECT_EQ(run_sieved(1001, 1000, 3500, 9961), "\n  aucun premier egal a 1 [256] a partir de l'indice 3500 ");
    // 32257 at index 3459 is the last one up to 32611, the prime at index 3500.
    EXPECT_EQ(run_sieved(32612, 32611, 3460, 9961), "\n  aucun premier egal a 1 [256] a partir de l'indice 3460 ");
}

TEST(SqrtHalvingSieved, EntriesAboveTheSieveLimitAreNeverChosen)
{
    // Stale values 1 modulo 256 above the limit, which the sieve leaves alone.
    std::vector<int> table(600, 257);
    for (int j = 0; j <= 256; ++j)
        table[j] = 0;
    const std::string out = capture_stdout([&] { run_sqrt_halving_sieved(table, 256, 100, 2); });
    EXPECT_EQ(out, "\n  aucun premier egal a 1 [256] a partir de l'indice 100 ");
}

TEST(SqrtHalvingSieved, SmallSieveChoosesTwoHundredFiftySeven)
{
    // 257 = 2^8 + 1 at index 54: seven halvings down to exp1 = 1.
    const std::string out = run_sieved(301, 300, 0, 2);
    EXPECT_TRUE(out.starts_with("\n  p = 257    a = 2\n\n h = 3 \n\n exp1=  128   exp2 =   256   2^128 . 3^256 = 1"))
        << out;
    EXPECT_EQ(count_occurrences(out, "\n\n exp1="), 8);
    EXPECT_TRUE(out.ends_with("   2^1 . 3^208 = 1 \n\n Racine carree de 2 modulo 257 = 60\n")) << out;
    // A limit beyond the table sieves what the table holds.
    EXPECT_EQ(run_sieved(301, 40000, 0, 2), out);
}

TEST(SqrtHalvingSieved, PrimeThreeModFourStopsAfterTheHeader)
{
    // 3 is a residue modulo 11 (5^2 = 25); the test of p comes first.
    EXPECT_EQ(run_root(11, 3), "\n  p = 11    a = 3\n\n 11 n'est pas egal a 1 [8] ");
    // 3 is a non-residue modulo 7: still only the test of p.
    EXPECT_EQ(run_root(7, 3), "\n  p = 7    a = 3\n\n 7 n'est pas egal a 1 [8] ");
    EXPECT_EQ(run_root(36107, 9961), "\n  p = 36107    a = 9961\n\n 36107 n'est pas egal a 1 [8] ");
}

TEST(SqrtHalvingSieved, PrimeFiveModEightIsAccepted)
{
    // The test is modulo 4, although the message says [8].
    EXPECT_EQ(run_root(13, 3), "\n  p = 13    a = 3\n\n h = 2 "
                               "\n\n exp1=    6   exp2 =    12   3^6 . 2^12 = 1"
                               "\n\n exp1=     3   exp2 =    12   3^3 . 2^12 = 1"
                               " \n\n Racine carree de 3 modulo 13 = 4\n");
}

TEST(SqrtHalvingSieved, NonResidueStopsAfterTheHeader)
{
    EXPECT_EQ(run_compiled_in_with(5), "\n  p = 36097    a = 5\n\n 5 n'est pas un carre ");
    EXPECT_EQ(run_root(13, 5), "\n  p = 13    a = 5\n\n 5 n'est pas un carre ");
}

TEST(SqrtHalvingSieved, FailedSelfCheckEndsTheTranscript)
{
    // 46058 = 9961 + 36097: the same root 5099, whose square reduces to 9961.
    const std::string out = run_compiled_in_with(46058);
    EXPECT_TRUE(out.ends_with("   46058^141 . 5^16920 = 1 \n\n Racine carree de 46058 modulo 36097 = 5099\nFAUX"))
        << out;
    // Modulo the composite 21 the opening product is 4, so the opening lines are left out.
    EXPECT_EQ(run_root(21, 1), "\n  p = 21    a = 1\n\n h = 2 "
                               "\n\n exp1=     5   exp2 =    20   1^5 . 2^20 = 4"
                               " \n\n Racine carree de 1 modulo 21 = 16\nFAUX");
}

TEST(SqrtHalvingSieved, RootOfEveryResidueModuloPrimesOneModFour)
{
    for (const int p : {5, 13, 17, 89, 97, 193, 257, 641, 769}) {
        for (int x = 1; x <= p / 2; ++x) {
            const int a = x * x % p;
            const std::string out = run_root(p, a);
            EXPECT_EQ(out.find("FAUX"), std::string::npos) << p << ' ' << a;
            const int r = printed_root(out);
            EXPECT_EQ(r * r % p, a) << p << ' ' << a;
            EXPECT_EQ(count_occurrences(out, " = 1\n\n exp1=") + count_occurrences(out, " = 1 \n\n Racine"),
                      twos_in(p - 1))
                << out;
        }
    }
}

// What sqrt_halving_sieved_check says of the instance.
std::string sieved_verdict(int a, int index)
{
    return check_verdict({a, index});
}

TEST(SqrtHalvingSievedInstance, DefaultsAreTheCompiledInInstance)
{
    EXPECT_EQ(default_out_of_range(), "");
    const int a = console::program.parameters[0].value;
    const int index = console::program.parameters[1].value;
    EXPECT_EQ(sieved_verdict(a, index), "");
    EXPECT_EQ(run_sieved(PRIME_TABLE_SIZE, SIEVE_LIMIT, index, a), expected_transcript("sqrt_halving_sieved"));
}

TEST(SqrtHalvingSievedInstance, NumberMustStayBelowThePrimeChosen)
{
    // The primes that are 1 mod 256 up to 40000 start with 257 (index 54) and
    // end with 39937 (index 4197); from 3500 to 3833 the choice is 36097.
    struct Case {
        int a;
        int index;
        const char* verdict;
    } cases[] = {
        {256, 0, ""},
        {257, 0, "a: doit etre inferieur au premier choisi, 257"},
        {256, 54, ""},
        {257, 55, ""}, // the next choice is 769
        {768, 55, ""},
        {769, 55, "a: doit etre inferieur au premier choisi, 769"},
        {36096, 3833, ""},
        {36097, 3833, "a: doit etre inferieur au premier choisi, 36097"},
        {36097, 3834, ""}, // 36353
        {39936, 4197, ""},
        {39937, 4197, "a: doit etre inferieur au premier choisi, 39937"},
        {46340, 4198, ""}, // no prime chosen: the transcript says so
        {46340, SIEVE_LIMIT, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sieved_verdict(c.a, c.index), c.verdict) << c.a << ' ' << c.index;
    // The same answers when asked again: the check sieves its table once.
    EXPECT_EQ(sieved_verdict(36097, 3500), "a: doit etre inferieur au premier choisi, 36097");
}

TEST(SqrtHalvingSievedInstance, IndexPastTheLastChoiceIsAnswered)
{
    const std::string out = run_sieved(PRIME_TABLE_SIZE, SIEVE_LIMIT, 4198, 46340);
    EXPECT_EQ(out, "\n  aucun premier egal a 1 [256] a partir de l'indice 4198 ");
}

} // namespace
