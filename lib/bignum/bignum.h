// Big integers for the programs that go beyond 32 bits: an integer expression
// checked and then evaluated, primality (BPSW), and factorisation by trial
// division, Pollard-Brent rho and the elliptic curve method, all over GMP's
// C++ interface (gmpxx). Nothing here prints.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bignum {

// Decimal digits of any value, intermediate ones too.
inline constexpr std::size_t DIGITS_MAX = 1000;

// base^exponent as written.
struct written_factor {
    mpz_class base;
    unsigned long exponent;
};

struct expression {
    mpz_class value;
    // The top-level product of powers as written: "3^4*1000003" -> {3,4},{1000003,1};
    // "2^127-1" or "12345" -> one factor {value, 1}, as when a sign or a base
    // <= 0 stands at the top level ("-3*5", "2*0").
    std::vector<written_factor> factors;
};

// A refusal: a French message (no accents) naming the fault, and its 1-based column.
struct parse_error {
    std::string message;
    std::size_t column;
};

// Checks, then evaluates: + - * ^, parentheses, unary signs, decimal literals,
// blanks between tokens. The size of every result is bounded before it is
// computed (2^(10^9) refused at once), depth and length bounded too:
// EXPRESSION_LENGTH_MAX characters hold a 1000-digit value written out with
// room for a product of its factors; EXPRESSION_DEPTH_MAX levels of
// parentheses, signs and exponents are far more than a formula needs and keep
// the recursive descent shallow.
inline constexpr std::size_t EXPRESSION_LENGTH_MAX = 4096;
inline constexpr std::size_t EXPRESSION_DEPTH_MAX = 100;
std::variant<expression, parse_error> evaluate(std::string_view text);

enum class primality { composite, prime, probable_prime };

// BPSW (Miller-Rabin base 2 + strong Lucas): exact below 2^64, probable above.
primality test_prime(const mpz_class& n);

// How a factor was split off: as written, by trial division, as the root r of
// a perfect power r^j, by Pollard-Brent rho, by the elliptic curve method.
enum class method { given, trial_division, rho, ecm, power };

// `factor` split off `of`.
struct factor_step {
    method how;
    mpz_class factor;
    mpz_class of;
};

struct effort {
    double seconds = 2.0;
};

struct prime_power {
    mpz_class p;
    unsigned long k;
    primality certainty;
};

struct factorisation {
    std::vector<prime_power> factors;     // increasing p, each p once, product = the factored part
    std::optional<mpz_class> unfactored;  // the composite part left when the effort ran out
};

// Factors the product of `given` (each base factored further unless prime),
// reporting each split.
factorisation factor(std::span<const written_factor> given, const effort& limit,
                     const std::function<void(const factor_step&)>& report);

}  // namespace bignum
