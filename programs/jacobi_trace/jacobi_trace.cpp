#include "jacobi_trace.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

using explain::text;

// The explanation of a step needs what arith::jacobi does not report: the
// factors 2 it stripped and the laws that changed the sign. Both follow from
// the pair the step started from, kept here with the sign before the step.
int instance_a;
int instance_b;
int pair_a;
int pair_b;
int pair_sign;
bool first_pair;

// A mod m in [0, m), m >= 1.
int residue(long long x, int m)
{
    const long long r = x % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

// (2/b) for odd b: -1 exactly when b = 3 or 5 mod 8.
int symbol_of_two(int b)
{
    return b % 8 == 3 || b % 8 == 5 ? -1 : 1;
}

// "2" or "2^t".
std::string power_of_two_text(int t)
{
    return t == 1 ? "2" : text("2^%d", t);
}

// "(a/b)" of the instance, the symbol every line keeps.
std::string instance_symbol_text()
{
    return text("(%s/%d)", explain::number(instance_a).c_str(), instance_b);
}

// The first line of an explanation: where the numerator came from when a was
// not already in [0, b).
std::string reduction_prefix(int reduced)
{
    if (!first_pair || instance_a == reduced)
        return "";
    return text("%s \xE2\x89\xA1 %d (mod %d) brings the numerator into [0, %d); ", explain::number(instance_a).c_str(),
        reduced, instance_b, instance_b);
}

// The supplementary law applied to the t factors 2 of x = 2^t * odd over b.
void explain_twos(int x, int t, int odd, int b, int sign_before, int sign_after)
{
    const std::string prefix = reduction_prefix(x);
    if (t == 0) {
        console::explain("%s%d is odd: no factor 2 to strip, the sign stays %s.", prefix.c_str(), x,
            explain::number(sign_before).c_str());
        return;
    }
    const int two = symbol_of_two(b);
    std::string effect = t == 1       ? "the factor 2"
                         : t % 2 == 1 ? "an odd number of factors 2"
                                      : "an even number of factors 2";
    effect += sign_after == sign_before ? " leaves the sign " : " flips the sign to ";
    console::explain(
        "%s%d = %s \xC2\xB7 %d and %d \xE2\x89\xA1 %d (mod 8), so (2/%d) = %s by the supplementary law: %s%s.",
        prefix.c_str(), x, power_of_two_text(t).c_str(), odd, b, b % 8, b, explain::number(two).c_str(), effect.c_str(),
        explain::number(sign_after).c_str());
}

// Reciprocity for the odd pair (odd/b): (odd/b) = (b/odd), or its opposite
// when both are 3 mod 4 (and both are 0 when the pair shares a factor).
void explain_reciprocity(int odd, int b, int sign)
{
    if (odd % 4 == 3 && b % 4 == 3) {
        console::explain(
            "%d \xE2\x89\xA1 3 (mod 4) and %d \xE2\x89\xA1 3 (mod 4): by reciprocity (%d/%d) is minus (%d/%d), "
            "the sign becomes %s.",
            odd, b, odd, b, b, odd, explain::number(sign).c_str());
        return;
    }
    const int one_mod_four = odd % 4 == 1 ? odd : b;
    console::explain("%d \xE2\x89\xA1 1 (mod 4): by reciprocity (%d/%d) equals (%d/%d), the sign stays %s.",
        one_mod_four, odd, b, b, odd, explain::number(sign).c_str());
}

// One reciprocity step: the sign so far and the new pair.
void print_step(int sign, int a, int b)
{
    console::print("\n %d (%d %d)", sign, a, b);
    if (console::explaining()) {
        // The step from (pair_a/pair_b): pair_a = 2^t * b, then pair_b = q * b + a.
        int t = 0;
        for (int x = pair_a; x % 2 == 0; x /= 2)
            ++t;
        const int two = t % 2 == 1 ? symbol_of_two(pair_b) : 1;
        explain_twos(pair_a, t, b, pair_b, pair_sign, pair_sign * two);
        explain_reciprocity(b, pair_b, sign);
        if (a == 0)
            console::explain("%d = %d \xC2\xB7 %d + 0: %d divides both %d and %d, so (0/%d) = 0 and the symbol is 0.",
                pair_b, pair_b / b, b, b, pair_b, pair_a, b);
        else
            console::explain("%d = %d \xC2\xB7 %d + %d: (%d/%d) is (%d/%d), so %s is %s times (%d/%d).", pair_b,
                pair_b / b, b, a, pair_b, b, a, b, instance_symbol_text().c_str(), explain::number(sign).c_str(), a, b);
    }
    pair_a = a;
    pair_b = b;
    pair_sign = sign;
    first_pair = false;
}

// The last pair, which no step follows: 0, 1 or a power of 2 over pair_b.
void explain_last_pair(int symbol)
{
    const std::string prefix = reduction_prefix(pair_a);
    const std::string whole = instance_symbol_text();
    const std::string value = explain::number(symbol);
    if (pair_a == 0 && first_pair) {
        console::explain("%s \xE2\x89\xA1 0 (mod %d): %d divides the numerator, so %s = 0.",
            explain::number(instance_a).c_str(), instance_b, instance_b, whole.c_str());
        return;
    }
    if (pair_a == 0) {
        // The reduction keeps the common factors: the last denominator is gcd(a, b).
        console::explain("%s \xE2\x89\xA1 0 (mod %d) and %d \xE2\x89\xA1 0 (mod %d): a shared factor, so %s = 0.",
            explain::number(instance_a).c_str(), pair_b, instance_b, pair_b, whole.c_str());
        return;
    }
    if (pair_a == 1 && first_pair) {
        if (prefix.empty())
            console::explain("(1/%d) = 1: 1 is a square modulo every number.", pair_b);
        else
            console::explain("%s(1/%d) = 1, as 1 is a square: %s = 1.", prefix.c_str(), pair_b, whole.c_str());
        return;
    }
    if (pair_a == 1) {
        console::explain("(1/%d) = 1, as 1 is a square, so the symbol is the sign so far: %s = %s.", pair_b,
            whole.c_str(), value.c_str());
        return;
    }
    int t = 0;
    for (int x = pair_a; x % 2 == 0; x /= 2)
        ++t;
    const int two = symbol_of_two(pair_b);
    if (t == 1)
        console::explain("%s%d \xE2\x89\xA1 %d (mod 8), so (2/%d) = %s by the supplementary law.", prefix.c_str(),
            pair_b, pair_b % 8, pair_b, explain::number(two).c_str());
    else
        console::explain(
            "%s%d = 2^%d and %d \xE2\x89\xA1 %d (mod 8): (2/%d) = %s by the supplementary law, and (%d/%d) is "
            "(2/%d) to the power %d.",
            prefix.c_str(), pair_a, t, pair_b, pair_b % 8, pair_b, explain::number(two).c_str(), pair_a, pair_b, pair_b, t);
    if (first_pair)
        console::explain("No reciprocity step is needed: %s = %s.", whole.c_str(), value.c_str());
    else
        console::explain("The sign so far, %s, times %s: %s = %s.", explain::number(pair_sign).c_str(),
            explain::number(t % 2 == 1 ? two : 1).c_str(), whole.c_str(), value.c_str());
}

// What the symbol says of a as a square modulo b.
void explain_meaning(int symbol)
{
    if (symbol == 0)
        return;
    const std::string a_text = explain::number(instance_a);
    const int b = instance_b;
    if (arith::is_prime(b)) {
        console::explain("%d is prime, so this is the Legendre symbol: %s is %sa square modulo %d.", b, a_text.c_str(),
            symbol == 1 ? "" : "not ", b);
        return;
    }
    const int p = arith::smallest_prime_factor(b);
    if (symbol == 1)
        console::explain(
            "%d = %d \xC2\xB7 %d is composite: the symbol 1 does not tell whether %s is a square modulo %d.", b, p,
            b / p, a_text.c_str(), b);
    else
        console::explain("%d = %d \xC2\xB7 %d is composite: the symbol is the product over its prime factors, so "
                         "%s is no square modulo one of them, hence not modulo %d.",
            b, p, b / p, a_text.c_str(), b);
}

} // namespace

void run_jacobi_trace(const jacobi_trace_instance& instance)
{
    const int a = instance.a;
    const int b = instance.b;
    instance_a = a;
    instance_b = b;
    pair_a = residue(a, b);
    pair_b = b;
    pair_sign = 1;
    first_pair = true;
    // The trace lines come while the symbol is computed, before its line.
    const int symbol = arith::jacobi(a, b, print_step);
    console::print("\n (%d/%d) : %d", a, b, symbol);
    if (console::explaining()) {
        explain_last_pair(symbol);
        explain_meaning(symbol);
    }
}
