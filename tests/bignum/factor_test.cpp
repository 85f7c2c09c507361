// Factorisation against gp's factor: random products of known primes (fixed
// seed) with repeated primes, written factors that are composite, perfect
// powers, two 20-digit primes split the same way twice, and an
// effort that runs out, leaving the unfactored part.
#include "bignum/bignum.h"
#include "gp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using bignum::factor_step;
using bignum::factorisation;
using bignum::method;
using bignum::primality;
using bignum::written_factor;

mpz_class product_of(const std::vector<written_factor>& given)
{
    mpz_class n = 1;
    for (const written_factor& f : given) {
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), f.base.get_mpz_t(), f.exponent);
        n *= power;
    }
    return n;
}

// gp's factor(n) of each n, as "p^k p^k ..." lines. gp is told the large
// primes the products were built from (addprimes), each checked by isprime:
// its own search for two 25-digit primes would take minutes.
std::vector<std::string> gp_factorisations(const std::vector<mpz_class>& values,
                                           const std::vector<mpz_class>& known_primes)
{
    std::string program = "k = [";
    for (std::size_t i = 0; i < known_primes.size(); ++i)
        program.append(i ? "," : "").append(known_primes[i].get_str());
    program.append("]; if(#select(p -> !isprime(p), k), error(\"not all prime\")); addprimes(k);\n");
    for (const mpz_class& n : values)
        program.append("f = factor(").append(n.get_str()).append(
            "); print(concat(vector(#f~, i, Str(f[i, 1], \"^\", f[i, 2], \" \"))));\n");
    return gp_lines(program);
}

std::string written(const factorisation& f)
{
    std::string out;
    for (const bignum::prime_power& pk : f.factors)
        out.append(pk.p.get_str()).append("^").append(std::to_string(pk.k)).append(" ");
    return out;
}

struct run {
    factorisation result;
    std::vector<factor_step> steps;
};

run factor_of(const std::vector<written_factor>& given, double seconds = bignum::effort{}.seconds)
{
    run r;
    r.result = bignum::factor(given, {seconds}, [&](const factor_step& s) { r.steps.push_back(s); });
    return r;
}

// What holds of every factorisation: increasing primes with their certainty,
// each step's factor a proper divisor of what it is split off.
void expect_sound(const run& r, const mpz_class& n)
{
    const mpz_class two_64 = mpz_class(1) << 64;
    mpz_class product = r.result.unfactored.value_or(1);
    for (std::size_t i = 0; i < r.result.factors.size(); ++i) {
        const bignum::prime_power& pk = r.result.factors[i];
        if (i > 0) {
            EXPECT_LT(r.result.factors[i - 1].p, pk.p);
        }
        EXPECT_GE(pk.k, 1u);
        EXPECT_EQ(pk.certainty, pk.p < two_64 ? primality::prime : primality::probable_prime) << pk.p;
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), pk.p.get_mpz_t(), pk.k);
        product *= power;
    }
    EXPECT_EQ(product, n);
    for (const factor_step& s : r.steps) {
        EXPECT_TRUE(mpz_divisible_p(s.of.get_mpz_t(), s.factor.get_mpz_t())) << s.factor << " of " << s.of;
        EXPECT_GT(s.factor, 1);
        if (s.how != method::given) {
            EXPECT_LT(s.factor, s.of);
        }
    }
}

TEST(Factor, RandomProductsOfKnownPrimesAsGpFactorsThem)
{
    gmp_randclass random(gmp_randinit_mt);
    random.seed(24);
    const auto below = [&](unsigned long m) { return mpz_class(random.get_z_range(m)).get_ui(); };
    std::vector<mpz_class> values, known_primes;
    std::vector<run> runs;
    for (int instance = 0; instance < 40; ++instance) {
        // 1 to 6 primes of 2 to 66 bits, one of up to 200 bits, exponents 1 to 3.
        std::vector<written_factor> primes;
        const unsigned long count = 1 + below(6);
        for (unsigned long i = 0; i < count; ++i) {
            const unsigned long bits = 2 + below(i == 0 ? 199 : 65);
            mpz_class p;
            mpz_nextprime(p.get_mpz_t(), mpz_class(random.get_z_bits(bits)).get_mpz_t());
            primes.push_back({p, 1 + below(3)});
            if (bits > 64)
                known_primes.push_back(p);
        }
        if (instance % 4 == 0)
            primes.push_back(primes.back());  // a prime twice
        const mpz_class n = product_of(primes);
        values.push_back(n);
        // A 20-digit prime beside a cube of 60 digits may need more curves
        // than two seconds allow; the speed has its own test.
        runs.push_back(factor_of({{n, 1}}, 30.0));
        expect_sound(runs.back(), n);
        EXPECT_FALSE(runs.back().result.unfactored) << n;
    }
    const std::vector<std::string> expected = gp_factorisations(values, known_primes);
    ASSERT_EQ(expected.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(written(runs[i].result), expected[i]) << values[i];
}

TEST(Factor, WrittenFactorsAreFactoredFurtherAndMerged)
{
    const mpz_class p("1000000000000000000000007"), q("7000000000000000000000061");
    const std::vector<std::vector<written_factor>> cases = {
        {{6, 2}, {35, 1}, {10, 3}},                  // composite bases sharing primes
        {{p, 3}, {p * q, 1}, {q * 4, 2}},            // a large prime in three written factors
        {{mpz_class(2) << 100, 1}, {9, 4}},          // powers written out
        {{p * p, 2}, {q, 1}},                        // a square of a large prime
        {{1000003, 1}, {1, 7}, {5, 0}},              // a 1 and a zeroth power contribute nothing
        {{mpz_class("340282366920938463463374607431768211457"), 1}},  // 2^128 + 1: 17 and 22 digits
    };
    std::vector<mpz_class> values;
    std::vector<run> runs;
    for (const auto& given : cases) {
        values.push_back(product_of(given));
        runs.push_back(factor_of(given));
        expect_sound(runs.back(), values.back());
        EXPECT_FALSE(runs.back().result.unfactored);
    }
    const std::vector<std::string> expected = gp_factorisations(values, {p, q});
    ASSERT_EQ(expected.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(written(runs[i].result), expected[i]) << values[i];

    // Each written factor is one step of its own: 6, 35 and 10 of 6^2 35 10^3.
    std::vector<std::string> given_steps;
    for (const factor_step& s : runs[0].steps)
        if (s.how == method::given)
            given_steps.push_back(s.factor.get_str() + " of " + s.of.get_str());
    EXPECT_EQ(given_steps, (std::vector<std::string>{"6 of 1260000", "35 of 1260000", "10 of 1260000"}));
}

TEST(Factor, NothingToFactor)
{
    const run none = factor_of({});
    EXPECT_TRUE(none.result.factors.empty());
    EXPECT_FALSE(none.result.unfactored);
    EXPECT_TRUE(none.steps.empty());
    const run one = factor_of({{1, 1}});
    EXPECT_TRUE(one.result.factors.empty());
    EXPECT_FALSE(one.result.unfactored);
    // A prime as written: no step, one factor.
    const run prime = factor_of({{mpz_class("170141183460469231731687303715884105727"), 1}});
    ASSERT_EQ(prime.result.factors.size(), 1u);
    EXPECT_TRUE(prime.steps.empty());
}

TEST(Factor, APerfectPowerIsItsRootToAPower)
{
    const mpz_class p("100000000000000000000000000000000000000000000000151");  // 10^50 + 151
    mpz_class n;
    mpz_pow_ui(n.get_mpz_t(), p.get_mpz_t(), 6);
    const run r = factor_of({{n * 65537 * 65537, 1}});
    expect_sound(r, n * 65537 * 65537);
    ASSERT_EQ(r.result.factors.size(), 2u);
    EXPECT_EQ(r.result.factors[1].p, p);
    EXPECT_EQ(r.result.factors[1].k, 6u);
    ASSERT_FALSE(r.steps.empty());
    EXPECT_EQ(r.steps.back().how, method::power);
}

// Each method at work: trial division below 2^16, rho on a 9-digit factor,
// ECM on 20-digit ones.
TEST(Factor, EachMethodSplitsWhatItIsMeantFor)
{
    const mpz_class big_p("10000000000000012363"), big_q("30000000000000000797");
    const run r = factor_of({{mpz_class(65521) * 999999937 * big_p * big_q, 1}});
    std::vector<method> methods;
    for (const factor_step& s : r.steps)
        methods.push_back(s.how);
    EXPECT_EQ(methods, (std::vector<method>{method::trial_division, method::rho, method::ecm}));
    expect_sound(r, mpz_class(65521) * 999999937 * big_p * big_q);
    EXPECT_FALSE(r.result.unfactored);
}

// 40 digits, two 20-digit primes: split, and the same steps on a second run.
// The goal of doing it within the default effort of about two seconds is
// measured by bench/factor.sh, not timed here, where a loaded machine or a
// sanitizer build would make a test of speed fail at random: the effort is
// a generous bound.
TEST(Factor, TwoTwentyDigitPrimesSplitTheSameWayTwice)
{
    constexpr double generous = 120.0;
    for (const char* text : {"nextprime(10^19+12345)*nextprime(3*10^19+777)",
                             "nextprime(5*10^19)*nextprime(9*10^19)",
                             "nextprime(2^64)*nextprime(2^66)"}) {
        const std::vector<std::string> value = gp_lines(std::string("print(") + text + ")");
        ASSERT_EQ(value.size(), 1u);
        const mpz_class n(value[0]);
        const run first = factor_of({{n, 1}}, generous);
        EXPECT_FALSE(first.result.unfactored) << text;
        EXPECT_EQ(first.result.factors.size(), 2u) << text;
        expect_sound(first, n);
        const run second = factor_of({{n, 1}}, generous);
        ASSERT_EQ(second.steps.size(), first.steps.size());
        for (std::size_t i = 0; i < first.steps.size(); ++i) {
            EXPECT_EQ(second.steps[i].how, first.steps[i].how);
            EXPECT_EQ(second.steps[i].factor, first.steps[i].factor);
        }
    }
}

// Two 43-digit primes are beyond a fifth of a second: the composite is left,
// the small primes found, and the effort is kept.
TEST(Factor, AnEffortThatRunsOutLeavesTheCompositePart)
{
    const mpz_class p("1000000000000000000000000000000000000000063");  // nextprime(10^42)
    const mpz_class q("3000000000000000000000000000000000000000197");  // nextprime(3 10^42)
    const auto started = std::chrono::steady_clock::now();
    const run r = factor_of({{12 * p * q, 1}, {p * q, 1}}, 0.2);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 1.2);
    expect_sound(r, 12 * p * q * p * q);
    ASSERT_TRUE(r.result.unfactored);
    EXPECT_EQ(*r.result.unfactored, p * q * p * q);
    ASSERT_EQ(r.result.factors.size(), 2u);
    EXPECT_EQ(r.result.factors[0].p, 2);
    EXPECT_EQ(r.result.factors[0].k, 2u);
    EXPECT_EQ(r.result.factors[1].p, 3);
}

}  // namespace
