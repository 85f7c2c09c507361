// BPSW against gp: isprime (a proof) on every n below 10^5, on tables of the
// numbers that fool weaker tests, and near 2^64, where the answer turns from
// exact to probable; ispseudoprime (gp's BPSW) and isprime on larger ones.
#include "bignum/bignum.h"
#include "gp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bignum::primality;
using bignum::test_prime;

// gp's verdicts on the values, one line each: isprime, then ispseudoprime.
void expect_gp_verdicts(const std::vector<mpz_class>& values)
{
    std::string program = "v = [";
    for (std::size_t i = 0; i < values.size(); ++i)
        program.append(i ? "," : "").append(values[i].get_str());
    program += "];\nfor(i = 1, #v, print(isprime(v[i]), \" \", ispseudoprime(v[i])));";
    const std::vector<std::string> verdicts = gp_lines(program);
    ASSERT_EQ(verdicts.size(), values.size());
    const mpz_class two_64 = mpz_class(1) << 64;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const mpz_class& n = values[i];
        const bool gp_prime = verdicts[i][0] == '1';
        ASSERT_EQ(verdicts[i].substr(2), gp_prime ? "1" : "0") << n.get_str();
        const primality expected = !gp_prime ? primality::composite
                                   : n < two_64 ? primality::prime
                                                : primality::probable_prime;
        EXPECT_EQ(test_prime(n), expected) << n.get_str();
    }
}

TEST(TestPrime, EveryNumberBelowAHundredThousand)
{
    const std::string program = "print(Strchr(vectorsmall(100000, i, 48 + isprime(i - 1))));";
    const std::vector<std::string> lines = gp_lines(program);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 100000u);
    for (unsigned long n = 0; n < 100000; ++n)
        EXPECT_EQ(test_prime(n) == primality::prime, lines[0][n] == '1') << n;
}

TEST(TestPrime, NumbersThatFoolWeakerTests)
{
    std::vector<mpz_class> values;
    for (const char* n : {
             // Carmichael numbers, two of them strong pseudoprimes to the bases 2 to 7 and up to 11.
             "561", "1105", "1729", "2465", "2821", "6601", "8911", "41041", "825265", "321197185",
             "3215031751", "2152302898747", "3474749660383", "341550071728321",
             // Strong pseudoprimes to base 2.
             "2047", "3277", "4033", "4681", "8321", "15841", "29341", "42799", "49141", "52633",
             "65281", "74665", "80581", "85489", "88357", "90751", "1194649", "12327121",
             "3825123056546413051", "318665857834031151167461", "3317044064679887385961981",
             // Strong Lucas pseudoprimes (Selfridge's parameters).
             "5459", "5777", "10877", "16109", "18971", "22499", "24569", "25199", "40309", "58519",
             // Squares, where no D has (D/n) = -1, products of close primes, 2^128 + 1.
             "1681", "1849", "994009", "18446744030759878681", "4611686014132420609",
             "340282366920938463463374607431768211457",
         })
        values.emplace_back(n);
    expect_gp_verdicts(values);
}

TEST(TestPrime, AroundTwoToTheSixtyFour)
{
    std::vector<mpz_class> values;
    const mpz_class two_64 = mpz_class(1) << 64;
    for (long offset = -100; offset <= 100; ++offset)
        values.push_back(two_64 + offset);
    // 2^64 - 59 is the largest prime below 2^64, 2^64 + 13 the least above.
    EXPECT_EQ(test_prime(two_64 - 59), primality::prime);
    EXPECT_EQ(test_prime(two_64 + 13), primality::probable_prime);
    expect_gp_verdicts(values);
}

TEST(TestPrime, LargerNumbersArePseudoprimesAsGpSays)
{
    std::vector<mpz_class> values;
    for (const char* n : {"2^89-1", "2^127-1", "2^521-1", "2^607-1", "2^128+1", "10^50+151", "10^50+153"}) {
        const auto e = bignum::evaluate(n);
        values.push_back(std::get<bignum::expression>(e).value);
    }
    // Primes and products of two primes of 10 to 300 digits (fixed seed).
    gmp_randclass random(gmp_randinit_mt);
    random.seed(20270103);
    for (unsigned long bits : {40ul, 64ul, 65ul, 100ul, 200ul, 500ul, 1000ul}) {
        mpz_class p, q;
        mpz_nextprime(p.get_mpz_t(), mpz_class(random.get_z_bits(bits)).get_mpz_t());
        mpz_nextprime(q.get_mpz_t(), mpz_class(random.get_z_bits(bits)).get_mpz_t());
        values.insert(values.end(), {p, q, p * q, p + 2});
    }
    expect_gp_verdicts(values);
}

}  // namespace
