#include "euler_jacobi_census.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

int current_n;

namespace {

using explain::text;

// What the explanation of a line tells besides the count, as agreement_count
// meets it for its n: the agreeing bases that share a factor with n (their
// symbol is 0), the first of them, and the first base that does not agree.
int shared_agreements;
int first_shared_agreement;
int first_disagreement;
int first_disagreement_symbol;
int first_disagreement_power;

// A Jacobi symbol's value, with U+2212 for the minus sign.
const char* symbol_text(int symbol)
{
    static constexpr char minus_one[] = "\xE2\x88\x92"
                                        "1";
    return symbol < 0 ? minus_one : symbol == 0 ? "0" : "1";
}

// n >= 2 as a product of prime powers: "3^2 · 5".
std::string factorization_text(int n)
{
    const arith::factorization f = arith::factorize(n);
    std::string product;
    for (int s = 0; s < f.count; ++s) {
        if (s > 0)
            product += " \xC2\xB7 ";
        product += f.exponents[s] == 1 ? text("%d", f.primes[s]) : text("%d^%d", f.primes[s], f.exponents[s]);
    }
    return product;
}

// The line "  N= n": what the census compares for n, and the primes skipped
// since the last composite.
void explain_number(int n, const std::string& skipped_primes)
{
    std::string skipped;
    if (skipped_primes.find(' ', 1) != std::string::npos)
        skipped = text(" The odd primes%s before it print nothing", skipped_primes.c_str());
    else if (!skipped_primes.empty())
        skipped = text(" The odd prime%s before it prints nothing", skipped_primes.c_str());
    if (!skipped.empty())
        skipped += ": modulo a prime every base agrees, by Euler's criterion.";
    console::explain("%d = %s is composite.%s", n, factorization_text(n).c_str(), skipped.c_str());
    console::explain("Each base i from 2 to %d is tested: the Jacobi symbol (i/%d), with \xE2\x88\x92"
                     "1 read as %d, against "
                     "Euler's power i^%d mod %d, as %d \xE2\x88\x92 1 = 2 \xC2\xB7 %d.",
        n - 1, n, n - 1, (n - 1) / 2, n, n, (n - 1) / 2);
}

// The line of the count: phi(n)/2, who agrees, and what the marker says.
void explain_agreement(int n, int count, int half)
{
    const int totient = 2 * half;
    const int units = count - shared_agreements;
    const int exponent = (n - 1) / 2;
    std::string agreeing = text("%d unit%s, and no base sharing a factor with %d", units, units == 1 ? "" : "s", n);
    if (shared_agreements > 0)
        agreeing = text("%d = %d + %d, %d unit%s and %d bases sharing a factor with %d, the first %d: (%d/%d) = 0 and "
                        "%d^%d \xE2\x89\xA1 0 (mod %d)",
            count, units, shared_agreements, units, units == 1 ? "" : "s", shared_agreements, n, first_shared_agreement,
            first_shared_agreement, n, first_shared_agreement, exponent, n);
    console::explain(
        "\xCF\x86(%d) = %d and %d = 2 \xC2\xB7 %d. Agreeing: %s.", n, totient, totient, half, agreeing.c_str());
    // (-1/n) = (-1)^((n-1)/2) and (n - 1)^((n-1)/2) = (-1)^((n-1)/2) mod n.
    const int last = exponent % 2 == 0 ? 1 : -1;
    console::explain(
        "%d always agrees: (%d/%d) = %s and %d^%d \xE2\x89\xA1 %d (mod %d); the first base that differs is %d: "
        "(%d/%d) = %s but %d^%d \xE2\x89\xA1 %d (mod %d).",
        n - 1, n - 1, n, symbol_text(last), n - 1, exponent, last == 1 ? 1 : n - 1, n, first_disagreement,
        first_disagreement, n, symbol_text(first_disagreement_symbol), first_disagreement, exponent,
        first_disagreement_power, n);
    // Solovay-Strassen: for an odd composite n the units that agree form a
    // proper subgroup, 1 included, so at most phi(n)/2 - 1 of them lie in [2, n - 1].
    std::string verdict;
    if (count < half)
        verdict = text("%d is below %d: no mark", count, half);
    else if (count == half)
        verdict = text("%d reaches %d by the bases sharing a factor: *** EGALITE ***", count, half);
    else
        verdict = text("%d passes %d by the bases sharing a factor: 27 asterisks", count, half);
    console::explain(
        "Solovay\xE2\x80\x93Strassen: at most half the units of a composite agree, 1 among them, so at most %d "
        "in [2, %d]; %s, ratio %d/%d.",
        half - 1, n - 1, verdict.c_str(), count, half);
}

} // namespace

int agreement_count(int n)
{
    // A base sharing a factor with n has symbol 0: it agrees when n | i^((n-1)/2).
    int count = 0;
    shared_agreements = 0;
    first_shared_agreement = 0;
    first_disagreement = 0;
    for (int i = 2; i <= n - 1; ++i) {
        const int jacobi = arith::jacobi(i, n);
        const int symbol = jacobi == -1 ? n - 1 : jacobi;
        const int power = arith::mod_pow(i, (n - 1) / 2, n);
        if (symbol == power) {
            ++count;
            if (symbol == 0 && shared_agreements++ == 0)
                first_shared_agreement = i;
        } else if (first_disagreement == 0) {
            first_disagreement = i;
            first_disagreement_symbol = jacobi;
            first_disagreement_power = power;
        }
    }
    return count;
}

double print_agreement(int count, int half)
{
    console::print("\n **** %d cas d'egalite ", count);
    console::print(" phi/2 = %d", half);
    if (half < count)
        console::print("***************************");
    else if (half == count)
        console::print("*** EGALITE ***");
    const double ratio = static_cast<double>(count) / half;
    console::print("    rapport=%3.3f", ratio);
    return ratio;
}

void run_euler_jacobi_census(int first, int last)
{
    int composites = 0;
    int primes = 0;
    std::string skipped_primes;
    float sum = 0;
    for (current_n = first; current_n <= last; current_n += 2) {
        if (arith::is_prime(current_n)) {
            ++primes;
            if (console::explaining())
                skipped_primes += text(" %d", current_n);
            continue;
        }
        console::print("\n  N= %d\n", current_n);
        if (console::explaining())
            explain_number(current_n, skipped_primes);
        skipped_primes.clear();
        ++composites;
        const int count = agreement_count(current_n);
        const int half = arith::totient(current_n) / 2;
        // The sum is kept in single precision, one rounding per ratio.
        sum += static_cast<float>(print_agreement(count, half));
        if (console::explaining())
            explain_agreement(current_n, count, half);
    }
    console::print("\n\n Nombre de composites) %d", composites);
    console::explain("%d odd composite%s examined; with the %d odd prime%s, %d + %d = %d odd N from %d to %d.",
        composites, composites == 1 ? " was" : "s were", primes, primes == 1 ? "" : "s", composites, primes,
        composites + primes, first, current_n - 2);
    // \xC3\xA9 is the UTF-8 "e acute".
    console::print("\n Nombre cas d'\xC3\xA9"
                "galite = %3.3f   phi/2",
                static_cast<double>(sum / static_cast<float>(composites)));
    console::explain(
        "The mean of the %d ratio%s, each count over \xCF\x86(N)/2, summed in single precision. A base that "
        "differs proves N composite, and at most half the units agree: the Solovay\xE2\x80\x93Strassen test.",
        composites, composites == 1 ? "" : "s");
}
