// The integer expressions a user types: checked, then evaluated, by recursive
// descent over the grammar
//   sum     = product { ("+" | "-") product }
//   product = signed { "*" signed }
//   signed  = ("+" | "-") signed | power
//   power   = primary [ "^" signed ]          (right to left: 2^3^2 = 2^9)
//   primary = digits | "(" sum ")"
// with blanks (spaces, tabs) allowed between tokens; -2^2 = -(2^2).
#include "bignum/bignum.h"

#include <cstdio>

namespace bignum {
namespace {

// A value of at most DIGITS_MAX decimal digits is below 10^1000 < 2^3322.
constexpr unsigned long BITS_MAX = 3322;

struct refusal {
    parse_error error;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits of |v| in base 10 (0 has one).
std::size_t decimal_digits(const mpz_class& v)
{
    std::size_t digits = mpz_sizeinbase(v.get_mpz_t(), 10);  // exact or one more
    if (digits > 1) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, digits - 1);
        if (mpz_cmpabs(v.get_mpz_t(), power.get_mpz_t()) < 0)
            --digits;
    }
    return digits;
}

std::size_t bits(const mpz_class& v) { return mpz_sizeinbase(v.get_mpz_t(), 2); }

class parser {
public:
    explicit parser(std::string_view text) : text_(text) {}

    expression whole()
    {
        skip_blanks();
        if (at_end())
            fail("expression vide", position_);
        expression result;
        product_factors_ = &result.factors;
        result.value = sum();
        skip_blanks();
        if (!at_end()) {
            if (text_[position_] == ')')
                fail("parenthese fermante sans parenthese ouvrante", position_);
            if (is_digit(text_[position_]) || text_[position_] == '(')
                fail("operateur attendu", position_);
            fail_character();
        }
        if (!top_is_product_ || result.factors.empty())
            result.factors = {{result.value, 1}};
        return result;
    }

private:
    [[noreturn]] void fail(std::string message, std::size_t position) const
    {
        throw refusal{{std::move(message), position + 1}};
    }

    [[noreturn]] void fail_character() const
    {
        const auto c = static_cast<unsigned char>(text_[position_]);
        char shown[32];
        if (c >= 0x21 && c <= 0x7e)
            std::snprintf(shown, sizeof shown, "'%c'", c);
        else
            std::snprintf(shown, sizeof shown, "(octet 0x%02X)", c);
        fail(std::string("caractere non admis ") + shown, position_);
    }

    bool at_end() const { return position_ == text_.size(); }
    void skip_blanks()
    {
        while (!at_end() && is_blank(text_[position_]))
            ++position_;
    }
    // The next token's first character (after blanks), or 0 at the end.
    char peek()
    {
        skip_blanks();
        return at_end() ? '\0' : text_[position_];
    }

    void enter(std::size_t position)
    {
        if (++depth_ > EXPRESSION_DEPTH_MAX)
            fail("expression trop imbriquee : plus de " + std::to_string(EXPRESSION_DEPTH_MAX) + " niveaux", position);
    }

    void check_size(const mpz_class& v, std::size_t position) const
    {
        if (decimal_digits(v) > DIGITS_MAX)
            too_big(position);
    }
    [[noreturn]] void too_big(std::size_t position) const
    {
        fail("nombre trop grand : plus de " + std::to_string(DIGITS_MAX) + " chiffres", position);
    }

    mpz_class sum()
    {
        const bool top = depth_ == 0;
        mpz_class value = product(top);
        while (peek() == '+' || peek() == '-') {
            const std::size_t at = position_;
            const char op = text_[position_++];
            mpz_class right = product(false);
            if (top)
                top_is_product_ = false;
            // |a +- b| < 2 max(|a|, |b|): at most one bit more, cheap to compute.
            if (op == '+')
                value += right;
            else
                value -= right;
            check_size(value, at);
        }
        return value;
    }

    mpz_class product(bool top)
    {
        mpz_class value = signed_power(top);
        while (peek() == '*') {
            const std::size_t at = position_++;
            mpz_class right = signed_power(top);
            // bits(a b) >= bits(a) + bits(b) - 1: refused before multiplying.
            if (value != 0 && right != 0 && bits(value) + bits(right) - 1 > BITS_MAX)
                too_big(at);
            value *= right;
            check_size(value, at);
        }
        return value;
    }

    mpz_class signed_power(bool top)
    {
        const char c = peek();
        if (c == '+' || c == '-') {
            const std::size_t at = position_++;
            enter(at);
            if (top)
                top_is_product_ = false;
            mpz_class value = signed_power(false);
            --depth_;
            if (c == '-')
                value = -value;
            return value;
        }
        return power(top);
    }

    mpz_class power(bool top)
    {
        mpz_class base = primary();
        if (peek() != '^') {
            if (top)
                record(base, 1);
            return base;
        }
        const std::size_t at = position_++;
        enter(at);
        const std::size_t exponent_at = (skip_blanks(), position_);
        mpz_class exponent = signed_power(false);
        --depth_;
        if (exponent < 0)
            fail("exposant negatif", exponent_at);
        mpz_class value = raise(base, exponent, at);
        if (top) {
            if (exponent.fits_ulong_p())
                record(base, exponent.get_ui());
            else
                top_is_product_ = false;
        }
        return value;
    }

    // base^exponent, its size bounded first: for |base| >= 2 the result has at
    // least (bits(base) - 1) e + 1 bits, so e is checked before any work.
    mpz_class raise(const mpz_class& base, const mpz_class& exponent, std::size_t at) const
    {
        if (base == 0)
            return exponent == 0 ? 1 : 0;
        if (base == 1)
            return 1;
        if (base == -1)
            return mpz_odd_p(exponent.get_mpz_t()) ? -1 : 1;
        if (exponent > BITS_MAX || (bits(base) - 1) * exponent.get_ui() + 1 > BITS_MAX)
            too_big(at);
        mpz_class value;
        mpz_pow_ui(value.get_mpz_t(), base.get_mpz_t(), exponent.get_ui());
        check_size(value, at);
        return value;
    }

    mpz_class primary()
    {
        const char c = peek();
        if (is_digit(c))
            return literal();
        if (c == '(') {
            const std::size_t open = position_++;
            enter(open);
            mpz_class value = sum();
            if (peek() != ')') {
                if (at_end())
                    fail("parenthese fermante attendue", position_);
                if (is_digit(text_[position_]) || text_[position_] == '(')
                    fail("operateur attendu", position_);
                fail_character();
            }
            ++position_;
            --depth_;
            return value;
        }
        if (at_end())
            fail("nombre attendu en fin d'expression", position_);
        if (c == ')' || c == '*' || c == '^' || c == '+' || c == '-')
            fail(std::string("nombre attendu avant '") + c + "'", position_);
        fail_character();
    }

    mpz_class literal()
    {
        const std::size_t start = position_;
        while (!at_end() && is_digit(text_[position_]))
            ++position_;
        std::string_view digits = text_.substr(start, position_ - start);
        const std::size_t zeros = digits.find_first_not_of('0');
        const std::size_t significant = zeros == std::string_view::npos ? 1 : digits.size() - zeros;
        if (significant > DIGITS_MAX)
            too_big(start);
        return mpz_class(std::string(digits), 10);
    }

    void record(const mpz_class& base, unsigned long exponent)
    {
        if (base <= 0)
            top_is_product_ = false;
        else
            product_factors_->push_back({base, exponent});
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t depth_ = 0;
    bool top_is_product_ = true;
    std::vector<written_factor>* product_factors_ = nullptr;
};

}  // namespace

std::variant<expression, parse_error> evaluate(std::string_view text)
{
    if (text.size() > EXPRESSION_LENGTH_MAX)
        return parse_error{"expression trop longue : plus de " + std::to_string(EXPRESSION_LENGTH_MAX) + " caracteres",
                           EXPRESSION_LENGTH_MAX + 1};
    try {
        return parser(text).whole();
    } catch (const refusal& r) {
        return r.error;
    }
}

}  // namespace bignum
