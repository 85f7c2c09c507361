// The expression parser: accepted inputs evaluated as gp evaluates the same
// text, refused ones with their message and column, and the bounds on size,
// depth and length at their first refused and last accepted values.
#include "bignum/bignum.h"
#include "gp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using bignum::evaluate;
using bignum::expression;
using bignum::parse_error;

// One input the parser takes, with the factors it must report, in source order, each as decimal
// base and exponent. A base is an operand's value after its parentheses are worked out, so
// (3*5)^2*7 gives 15 with exponent 2, then 7 with exponent 1. A sum, a difference or a signed
// product collapses into a single factor with exponent 1: -3*5 gives -15.
struct accepted_case {
    std::string text;
    std::vector<std::pair<std::string, unsigned long>> factors;  // as written
};

// ADD_FAILURE records the refusal without leaving the function, which a helper returning a value
// needs. The caller then goes on with a default-constructed expression, so its own checks run as
// well.
expression accepted(const std::string& text)
{
    auto result = evaluate(text);
    if (const auto* error = std::get_if<parse_error>(&result)) {
        ADD_FAILURE() << '"' << text << "\" refused: " << error->message << " (column " << error->column << ")";
        return {};
    }
    return std::get<expression>(result);
}

std::string repeat(const std::string& s, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += s;
    return out;
}

// head + tail, spelt out: g++ 12 warns wrongly (-Wrestrict) on "1" + tail.
std::string join(std::string head, const std::string& tail)
{
    return head.append(tail);
}

TEST(Evaluate, AcceptedInputsHaveGpsValueAndTheirWrittenFactors)
{
    // Besides plain values, the table pins precedence and grouping: 2^3^2 groups from the right to
    // 2^9, while -2^2 negates the power and gives -4. A zero exponent stays in the list, as in
    // 2^0*5. The exponents of about a thousand digits are accepted only because the bases 1, -1
    // and 0 keep the result small.
    const std::vector<accepted_case> cases = {
        {"0", {{"0", 1}}},
        {"12345", {{"12345", 1}}},
        {"000123", {{"123", 1}}},
        {"2^127-1", {{"170141183460469231731687303715884105727", 1}}},
        {"10^50+151", {{"100000000000000000000000000000000000000000000000151", 1}}},
        {"3^4*1000003", {{"3", 4}, {"1000003", 1}}},
        {"2^3 * 3^2 * 5 * 1000003", {{"2", 3}, {"3", 2}, {"5", 1}, {"1000003", 1}}},
        {"(3*5)^2*7", {{"15", 2}, {"7", 1}}},
        {"(2+1)^2", {{"3", 2}}},
        {"2^0*5", {{"2", 0}, {"5", 1}}},
        {"2^3^2", {{"2", 9}}},
        {"(2^3)^2", {{"8", 2}}},
        {"-2^2", {{"-4", 1}}},
        {"(-2)^3", {{"-8", 1}}},
        {"-3*5", {{"-15", 1}}},
        {"+7", {{"7", 1}}},
        {"-(-7)", {{"7", 1}}},
        {"2*-3", {{"-6", 1}}},
        {"2^-0", {{"2", 0}}},
        {"2*0", {{"0", 1}}},
        {"5-2*3", {{"-1", 1}}},
        {"1-2-3", {{"-4", 1}}},
        {"2*3+4*5", {{"26", 1}}},
        {"((((7))))", {{"7", 1}}},
        {" \t 2 ^ 10 \t- ( 1 + 1 ) * 3 ", {{"1018", 1}}},
        {"0^0", {{"1", 1}}},
        {"1^(10^999)", {{"1", 1}}},
        {"(-1)^(10^999+1)", {{"-1", 1}}},
        {"0^(10^999)", {{"0", 1}}},
    };
    // One gp program prints every case on its own line, so line i of the output belongs to case i.
    std::string program;
    for (const accepted_case& c : cases)
        program += "print(" + c.text + ");\n";
    const std::vector<std::string> values = gp_lines(program);
    // Fatal, because values[i] below would run past the end if gp printed fewer lines.
    ASSERT_EQ(values.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const expression e = accepted(cases[i].text);
        EXPECT_EQ(e.value.get_str(), values[i]) << cases[i].text;
        std::vector<std::pair<std::string, unsigned long>> written;
        for (const bignum::written_factor& f : e.factors)
            written.emplace_back(f.base.get_str(), f.exponent);
        EXPECT_EQ(written, cases[i].factors) << cases[i].text;
    }
}

// Exponents beyond an unsigned long are kept out of the written factors: the
// value is still right.
TEST(Evaluate, AHugeExponentOfOneIsNotAWrittenFactor)
{
    // 10^30 is beyond even a 64-bit unsigned long, whose largest value is about 1.8 * 10^19.
    // Leaving out the factor 1 does not change the product, so 7 alone still multiplies to the
    // value.
    const expression e = accepted("1^(10^30)*7");
    EXPECT_EQ(e.value, 7);
    // Fatal, so that factors[0] is not read from an empty list.
    ASSERT_EQ(e.factors.size(), 1u);
    EXPECT_EQ(e.factors[0].base, 7);
}

// The column counts bytes from 1. When the text ends too early it is one past the last byte: 3 for
// "2+", 4 for three blanks.
struct refused_case {
    std::string text;
    std::string message;
    std::size_t column;
};

TEST(Evaluate, RefusedInputsNameTheFaultAndItsColumn)
{
    // The column depends on the fault. A misplaced token is reported where it stands, a negative
    // exponent where the exponent begins, and an oversized power at its '^'. In 2^2^2^2^2 the
    // right-hand powers give 4, 16 and 65536, and only the leftmost, 2^65536, is too large, hence
    // column 2. The input with a zero byte is built with an explicit length, since a C string
    // would end there.
    const std::vector<refused_case> cases = {
        {"", "expression vide", 1},
        {"   ", "expression vide", 4},
        {"2+", "nombre attendu en fin d'expression", 3},
        {"2 + ", "nombre attendu en fin d'expression", 5},
        {"*3", "nombre attendu avant '*'", 1},
        {"2**3", "nombre attendu avant '*'", 3},
        {"2^^3", "nombre attendu avant '^'", 3},
        {"()", "nombre attendu avant ')'", 2},
        {"(2+3", "parenthese fermante attendue", 5},
        {"((2)", "parenthese fermante attendue", 5},
        {"2)", "parenthese fermante sans parenthese ouvrante", 2},
        {"(2))", "parenthese fermante sans parenthese ouvrante", 4},
        {"2 3", "operateur attendu", 3},
        {"1 000", "operateur attendu", 3},
        {"2(3)", "operateur attendu", 2},
        {"(2)3", "operateur attendu", 4},
        {"(2 3)", "operateur attendu", 4},
        {"2/3", "caractere non admis '/'", 2},
        {"2x", "caractere non admis 'x'", 2},
        {"x", "caractere non admis 'x'", 1},
        {"(2;", "caractere non admis ';'", 3},
        {"2.5", "caractere non admis '.'", 2},
        {"2\n", "caractere non admis (octet 0x0A)", 2},
        {"2\xc3\xa9", "caractere non admis (octet 0xC3)", 2},
        {std::string("2\0", 2), "caractere non admis (octet 0x00)", 2},
        {"2^-1", "exposant negatif", 3},
        {"2^(1-2)", "exposant negatif", 3},
        {"2^ -3", "exposant negatif", 4},
        {"2^(10^9)", "nombre trop grand : plus de 1000 chiffres", 2},
        {"2^2^2^2^2", "nombre trop grand : plus de 1000 chiffres", 2},
        {"3^(10^999)", "nombre trop grand : plus de 1000 chiffres", 2},
        {"(-2)^(10^30)", "nombre trop grand : plus de 1000 chiffres", 5},
    };
    for (const refused_case& c : cases) {
        // Kept in a named variable because get_if returns a pointer into it.
        auto result = evaluate(c.text);
        const auto* error = std::get_if<parse_error>(&result);
        ASSERT_NE(error, nullptr) << '"' << c.text << "\" accepted";
        EXPECT_EQ(error->message, c.message) << c.text;
        EXPECT_EQ(error->column, c.column) << c.text;
    }
}

// Returns void because ASSERT_NE leaves by a plain return. That ends this helper only; the calling
// test continues. The message shows just the first 40 characters, as the inputs can run to
// thousands.
void expect_too_big(const std::string& text, std::size_t column)
{
    auto result = evaluate(text);
    const auto* error = std::get_if<parse_error>(&result);
    ASSERT_NE(error, nullptr) << text.substr(0, 40) << "... accepted";
    EXPECT_EQ(error->message, "nombre trop grand : plus de 1000 chiffres");
    EXPECT_EQ(error->column, column);
}

// 1000 digits are accepted and 1001 refused, for a literal and for the result
// of each operator, intermediate results included.
TEST(Evaluate, ValuesHaveAtMostAThousandDigits)
{
    // The largest value accepted, 10^1000 - 1. Neither a sign nor leading zeros count towards its
    // digits.
    const std::string nines = repeat("9", 1000);
    EXPECT_EQ(accepted(nines).value.get_str(), nines);
    EXPECT_EQ(accepted("-" + nines).value.get_str(), "-" + nines);
    EXPECT_EQ(accepted("000" + nines).value.get_str(), nines);
    expect_too_big(join("1", repeat("0", 1000)), 1);
    // An oversized literal is reported at its first digit, here just after "7+".
    expect_too_big("7+1" + repeat("0", 1000), 3);

    // Sums: 10^1000 - 1 has 1000 digits, 10^1000 has 1001.
    EXPECT_EQ(accepted("9*10^999+(10^999-1)").value.get_str(), nines);
    // Both operands fit, but their sum is 10^1000, so the fault lies at the '+' in column 9.
    expect_too_big("9*10^999+10^999", 9);
    expect_too_big("-9*10^999-10^999", 10);
    expect_too_big(nines + "+1", 1001);
    // Products: 2^3321 has 1000 digits, 2^3322 has 1001.
    EXPECT_EQ(accepted("2^3000*2^321").value.get_str().size(), 1000u);
    expect_too_big("2^3000*2^322", 7);
    expect_too_big("2^2000*2^2000", 7);
    expect_too_big(nines + "*" + nines, 1001);
    // Powers, the same bound.
    EXPECT_EQ(accepted("2^3321").value.get_str().size(), 1000u);
    expect_too_big("2^3322", 2);
    EXPECT_EQ(accepted("10^999").value.get_str().size(), 1000u);
    expect_too_big("10^1000", 3);
    // An intermediate value counts too, though the result would be small.
    expect_too_big("10^1000-10^1000", 3);
    // The inner sum is refused at its '+', after the parenthesis and 1000 nines, before the
    // subtraction could bring the value back within bounds.
    expect_too_big("(" + nines + "+1)-1", 1002);
}

// Parentheses, signs and chained exponents each use up levels, and the fault is placed at the
// token that opens level 101.
TEST(Evaluate, NestingIsBoundedAtAHundredLevels)
{
    EXPECT_EQ(accepted(repeat("(", 100) + "5" + repeat(")", 100)).value, 5);
    const auto deep = evaluate(repeat("(", 101) + "5" + repeat(")", 101));
    ASSERT_TRUE(std::holds_alternative<parse_error>(deep));
    EXPECT_EQ(std::get<parse_error>(deep).message, "expression trop imbriquee : plus de 100 niveaux");
    EXPECT_EQ(std::get<parse_error>(deep).column, 101u);

    EXPECT_EQ(accepted(repeat("-", 100) + "5").value, 5);
    const auto signs = evaluate(repeat("-", 101) + "5");
    ASSERT_TRUE(std::holds_alternative<parse_error>(signs));
    EXPECT_EQ(std::get<parse_error>(signs).column, 101u);

    // A tower of exponents nests as well: 1^1^...^1.
    EXPECT_EQ(accepted(join("1", repeat("^1", 100))).value, 1);
    const auto tower = evaluate(join("1", repeat("^1", 101)));
    ASSERT_TRUE(std::holds_alternative<parse_error>(tower));
    // The k-th '^' stands in column 2k, so the 101st is in column 202.
    EXPECT_EQ(std::get<parse_error>(tower).column, 202u);
    // Levels that close are counted no more.
    const std::string hundred_deep = repeat("(", 100).append("1").append(repeat(")", 100));
    // Three groups open 300 parentheses in all but never more than 100 at once; the sum is 1 + 1 +
    // 1 + 1.
    EXPECT_EQ(accepted(repeat(hundred_deep.substr().append("+"), 3).append("1")).value, 4);
}

TEST(Evaluate, LengthIsBoundedAt4096Characters)
{
    // Blanks count towards the length: 4095 of them and the digit make exactly 4096.
    EXPECT_EQ(accepted(repeat(" ", 4095) + "7").value, 7);
    const auto longer = evaluate(repeat(" ", 4096) + "7");
    ASSERT_TRUE(std::holds_alternative<parse_error>(longer));
    EXPECT_EQ(std::get<parse_error>(longer).message, "expression trop longue : plus de 4096 caracteres");
    // The column is that of the first character beyond the bound.
    EXPECT_EQ(std::get<parse_error>(longer).column, 4097u);
}

}  // namespace
