// The integer expressions a user types: checked, then evaluated, by recursive
// descent over the grammar
//   sum     = product { ("+" | "-") product }
//   product = signed { "*" signed }
//   signed  = ("+" | "-") signed | power
//   power   = primary [ "^" signed ]          (right to left: 2^3^2 = 2^9)
//   primary = digits | "(" sum ")"
// with blanks (spaces, tabs) allowed between tokens; -2^2 = -(2^2).
// The first fault ends the descent: every routine returns no value after it
// (no exceptions, which the web edition's build does not catch).
#include "bignum/bignum.h"

#include <cstdio>

namespace bignum {
namespace {

// A value of at most DIGITS_MAX decimal digits is below 10^DIGITS_MAX, and
// log2(10) < 3.3220, so it has at most BITS_MAX bits.
constexpr unsigned long BITS_MAX = DIGITS_MAX * 33220 / 10000 + 1;

using value = std::optional<mpz_class>;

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

    std::variant<expression, parse_error> whole()
    {
        peek();
        if (at_end())
            return parse_error{"expression vide", position_ + 1};
        product_factors_.clear();
        value v = sum();
        if (v && (peek(), !at_end())) {
            if (text_[position_] == ')')
                fail("parenthese fermante sans parenthese ouvrante", position_);
            else
                unexpected();
        }
        if (error_)
            return *error_;
        expression result{*v, {}};
        if (top_is_product_ && !product_factors_.empty())
            result.factors = std::move(product_factors_);
        else
            result.factors = {{result.value, 1}};
        return result;
    }

private:
    // Records the fault at the 0-based position; the caller returns no value.
    value fail(std::string message, std::size_t position)
    {
        if (!error_)
            error_ = parse_error{std::move(message), position + 1};
        return std::nullopt;
    }

    // A token where an operator or the end was due.
    value unexpected()
    {
        const char c = text_[position_];
        if (is_digit(c) || c == '(')
            return fail("operateur attendu", position_);
        return fail_character();
    }

    value fail_character()
    {
        const auto c = static_cast<unsigned char>(text_[position_]);
        char shown[32];
        if (c >= 0x21 && c <= 0x7e)
            std::snprintf(shown, sizeof shown, "'%c'", c);
        else
            std::snprintf(shown, sizeof shown, "(octet 0x%02X)", c);
        return fail(std::string("caractere non admis ") + shown, position_);
    }

    value too_big(std::size_t position)
    {
        return fail("nombre trop grand : plus de " + std::to_string(DIGITS_MAX) + " chiffres", position);
    }

    value sized(mpz_class v, std::size_t position)
    {
        if (decimal_digits(v) > DIGITS_MAX)
            return too_big(position);
        return v;
    }

    bool at_end() const { return position_ == text_.size(); }
    // The next token's first character (after blanks), or 0 at the end (a 0
    // in the text too: at_end() tells them apart).
    char peek()
    {
        while (!at_end() && is_blank(text_[position_]))
            ++position_;
        return at_end() ? '\0' : text_[position_];
    }

    // One level deeper (a parenthesis, a sign, an exponent), false beyond
    // EXPRESSION_DEPTH_MAX.
    bool enter(std::size_t position)
    {
        if (++depth_ <= EXPRESSION_DEPTH_MAX)
            return true;
        fail("expression trop imbriquee : plus de " + std::to_string(EXPRESSION_DEPTH_MAX) + " niveaux", position);
        return false;
    }

    value sum()
    {
        const bool top = depth_ == 0;
        value left = product(top);
        while (left && (peek() == '+' || peek() == '-')) {
            const std::size_t at = position_;
            const char op = text_[position_++];
            const value right = product(false);
            if (!right)
                return std::nullopt;
            if (top)
                top_is_product_ = false;
            // |a +- b| <= 2 max(|a|, |b|): one bit more at most, cheap to compute.
            left = sized(op == '+' ? mpz_class(*left + *right) : mpz_class(*left - *right), at);
        }
        return left;
    }

    value product(bool top)
    {
        value left = signed_power(top);
        while (left && peek() == '*') {
            const std::size_t at = position_++;
            const value right = signed_power(top);
            if (!right)
                return std::nullopt;
            // bits(a b) >= bits(a) + bits(b) - 1: refused before multiplying.
            if (*left != 0 && *right != 0 && bits(*left) + bits(*right) - 1 > BITS_MAX)
                return too_big(at);
            left = sized(*left * *right, at);
        }
        return left;
    }

    value signed_power(bool top)
    {
        const char c = peek();
        if (c != '+' && c != '-')
            return power(top);
        const std::size_t at = position_++;
        if (!enter(at))
            return std::nullopt;
        if (top)
            top_is_product_ = false;
        const value v = signed_power(false);
        --depth_;
        if (!v)
            return std::nullopt;
        return c == '-' ? mpz_class(-*v) : *v;
    }

    value power(bool top)
    {
        const value base = primary();
        if (!base)
            return std::nullopt;
        if (peek() != '^') {
            if (top)
                record(*base, 1);
            return base;
        }
        const std::size_t at = position_++;
        if (!enter(at))
            return std::nullopt;
        const std::size_t exponent_at = (peek(), position_);
        const value exponent = signed_power(false);
        --depth_;
        if (!exponent)
            return std::nullopt;
        if (*exponent < 0)
            return fail("exposant negatif", exponent_at);
        if (top) {
            if (exponent->fits_ulong_p())
                record(*base, exponent->get_ui());
            else
                top_is_product_ = false;
        }
        return raise(*base, *exponent, at);
    }

    // base^exponent, its size bounded first: for |base| >= 2 the result has at
    // least (bits(base) - 1) e + 1 bits, so e is checked before any work.
    value raise(const mpz_class& base, const mpz_class& exponent, std::size_t at)
    {
        if (base == 0)
            return mpz_class(exponent == 0 ? 1 : 0);
        if (base == 1)
            return mpz_class(1);
        if (base == -1)
            return mpz_class(mpz_odd_p(exponent.get_mpz_t()) ? -1 : 1);
        if (exponent > BITS_MAX || (bits(base) - 1) * exponent.get_ui() + 1 > BITS_MAX)
            return too_big(at);
        mpz_class result;
        mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent.get_ui());
        return sized(result, at);
    }

    value primary()
    {
        const char c = peek();
        if (is_digit(c))
            return literal();
        if (c == '(') {
            const std::size_t open = position_++;
            if (!enter(open))
                return std::nullopt;
            const value v = sum();
            if (!v)
                return std::nullopt;
            if (peek() != ')')
                return at_end() ? fail("parenthese fermante attendue", position_) : unexpected();
            ++position_;
            --depth_;
            return v;
        }
        if (at_end())
            return fail("nombre attendu en fin d'expression", position_);
        if (c == ')' || c == '*' || c == '^' || c == '+' || c == '-')
            return fail(std::string("nombre attendu avant '") + c + "'", position_);
        return fail_character();
    }

    value literal()
    {
        const std::size_t start = position_;
        while (!at_end() && is_digit(text_[position_]))
            ++position_;
        const std::string_view digits = text_.substr(start, position_ - start);
        const std::size_t zeros = digits.find_first_not_of('0');
        const std::size_t significant = zeros == std::string_view::npos ? 1 : digits.size() - zeros;
        if (significant > DIGITS_MAX)
            return too_big(start);
        return mpz_class(std::string(digits), 10);
    }

    // A factor of the top-level product, kept while every base is positive.
    void record(const mpz_class& base, unsigned long exponent)
    {
        if (base <= 0)
            top_is_product_ = false;
        else
            product_factors_.push_back({base, exponent});
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t depth_ = 0;
    std::optional<parse_error> error_;
    bool top_is_product_ = true;
    std::vector<written_factor> product_factors_;
};

}  // namespace

std::variant<expression, parse_error> evaluate(std::string_view text)
{
    if (text.size() > EXPRESSION_LENGTH_MAX)
        return parse_error{"expression trop longue : plus de " + std::to_string(EXPRESSION_LENGTH_MAX) + " caracteres",
                           EXPRESSION_LENGTH_MAX + 1};
    return parser(text).whole();
}

}  // namespace bignum
