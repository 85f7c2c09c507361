// sqrt_mod: every square root of 1913 modulo 2^4 * 7^3 * 17, or of the user's
// a modulo the user's n, each written as an integer expression.
#include <array>
#include <string>
#include <variant>

#include "about.h"
#include "console/program.h"
#include "console/transcript.h"
#include "narration.h"
#include "sqrt_mod.h"

namespace {

constexpr std::array<console::parameter, 2> parameters{{
    {"a", 0, 0, 0, "le nombre dont on cherche les racines carrees, un entier ecrit en expression",
     "the number whose square roots are sought, any integer (an expression)", "1913"},
    {"n", 0, 0, 0, "le module, au moins 1, ecrit en expression (un produit de puissances est factorise tel quel)",
     "the modulus, at least 1 (an expression; a product of powers is factored as written)", "2^4*7^3*17"},
}};

// "<fault> (colonne N)" of a text that is no expression.
std::string fault(const bignum::parse_error& error)
{
    return error.message + " (colonne " + std::to_string(error.column) + ")";
}

// Each text an expression of at most bignum::DIGITS_MAX digits, which
// evaluate checks; n at least 1 and factored within the effort, so that the
// run never stops midway.
console::refusal check(std::span<const std::string> texts)
{
    const auto a = bignum::evaluate(texts[0]);
    if (const auto* error = std::get_if<bignum::parse_error>(&a))
        return {0, fault(*error)};
    const auto n = bignum::evaluate(texts[1]);
    if (const auto* error = std::get_if<bignum::parse_error>(&n))
        return {1, fault(*error)};
    const bignum::expression& modulus = std::get<bignum::expression>(n);
    if (modulus.value < 0)
        return {1, "doit etre positif"};
    if (modulus.value == 0)
        return {1, "doit etre au moins 1"};
    const bignum::factorisation found = bignum::factor(modulus.factors, FACTORING_EFFORT, [](const bignum::factor_step&) {});
    if (found.unfactored) {
        const std::string left = found.unfactored->get_str();
        std::string part = "la partie " + left.substr(0, 20);
        if (left.size() > 20)
            part.append("... (").append(std::to_string(left.size())).append(" chiffres)");
        return {1, part + " n'a pas ete factorisee en " + std::to_string(static_cast<int>(FACTORING_EFFORT.seconds)) +
                       " s ; donnez n comme un produit de facteurs (p^k*q*...)"};
    }
    return {-1, ""};
}

void run(std::span<const std::string> texts)
{
    sqrt_mod_said said;
    const sqrt_mod_narration narration = sqrt_mod_explained(said);
    run_sqrt_mod({texts[0], texts[1]}, console::explaining() ? &narration : nullptr);
}

} // namespace

const console::descriptor console::program = {
    "sqrt_mod", console::program_kind::console, parameters,
    "n at least 1; a and n of at most 1000 digits, written with + - * ^, parentheses and decimal numbers; n "
    "factored within about two seconds, or written as a product of its factors",
    program_about, 0, 0, nullptr, nullptr, &check, &run};
