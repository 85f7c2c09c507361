// The census told step by step under --explain: the legend and the rules
// with the first composite, then each line's own numbers.
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "euler_jacobi_census.h"
#include "explain/explain.h"

namespace {

using explain::text;

// What the narration keeps between steps: the primes skipped since the last
// composite, and whether the rules have been stated.
struct narration {
    std::string skipped;
    // Read by both composite and count but set only at the end of count, so that the first
    // composite gets the legend before its own line and the bound after its count.
    bool told = false;
};

// A Jacobi symbol's value, with U+2212 for the minus sign.
const char* symbol_text(int symbol)
{
    // The literal is split because a hex escape takes in every hex digit after it: joined to the
    // escape, the 1 would become part of it.
    return symbol < 0 ? "\xE2\x88\x92"
                        "1"
                      : symbol == 0 ? "0" : "1";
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

// A prime gets no line of its own: it joins a comma-separated list that the next composite prints.
// Here, as in the steps below, context must point to the narration that run_euler_jacobi_census
// passes in.
void prime(void* context, int n)
{
    std::string& skipped = static_cast<narration*>(context)->skipped;
    skipped += text("%s%d", skipped.empty() ? "" : ", ", n);
}

void composite(void* context, int n)
{
    narration& told = *static_cast<narration*>(context);
    if (!told.told) {
        console::explain(
            "Legend: \"N=\" names the odd composite N examined; on the line below it, \"cas d'egalite\" = cases of "
            "equality, the bases counted; \"phi/2\" = \xCF\x86(N)/2, half the number of units modulo N (the "
            "numbers from 1 to N that share no factor with N); "
            "\"*** EGALITE ***\" = equality, the count equals \xCF\x86(N)/2, and 27 asterisks mark a count above it; "
            "\"rapport\" = ratio, the count over \xCF\x86(N)/2.");
        console::explain(
            "A base i from 2 to N \xE2\x88\x92 1 is counted when the Jacobi symbol (i/N), \xE2\x88\x92"
            "1 written as N \xE2\x88\x92 1, equals Euler's power i^((N\xE2\x88\x92"
            "1)/2) mod N. A unit counted so is said to agree; a base sharing a factor with N has (i/N) = 0 and "
            "is counted when N divides its power.");
        console::explain(
            "The odd primes get no line: modulo a prime p every base from 2 to p \xE2\x88\x92 1 agrees, by "
            "Euler's criterion.");
    }
    // A comma in the list means at least two primes, hence the plural. Before 9 the list is "3, 5,
    // 7"; before 25 it is "23" alone, and the text says "prime".
    std::string skipped;
    if (!told.skipped.empty())
        skipped = text("; skipped prime%s: %s", told.skipped.find(',') == std::string::npos ? "" : "s",
            told.skipped.c_str());
    // Emptied once copied, so that each composite names only the primes met since the one before
    // it.
    told.skipped.clear();
    console::explain("%d = %s; Euler's power i^%d mod %d, as %d \xE2\x88\x92 1 = 2 \xC2\xB7 %d%s.", n,
        factorization_text(n).c_str(), (n - 1) / 2, n, n, (n - 1) / 2, skipped.c_str());
}

// Runs once the count's line is printed and splits that count into units and bases sharing a
// factor with n, which shows how it can reach phi(n)/2 at all.
void count(void* context, const census_bases& bases, int half)
{
    narration& told = *static_cast<narration*>(context);
    const int n = bases.n;
    const int exponent = (n - 1) / 2;
    if (!told.told) {
        // Solovay-Strassen: for an odd composite n the units that agree form a
        // proper subgroup, 1 included, so at most phi(n)/2 - 1 of them lie in [2, n - 1].
        console::explain(
            "Why the count is bounded: for an odd composite N the agreeing units form a proper subgroup of the "
            "units (Solovay\xE2\x80\x93Strassen), so at most \xCF\x86(N)/2 of them agree, 1 among them, and at most "
            "\xCF\x86(N)/2 \xE2\x88\x92 1 from 2 to N \xE2\x88\x92 1; a count that reaches \xCF\x86(N)/2 is made up "
            "by bases sharing a factor with N. N \xE2\x88\x92 1 always agrees, both sides being (\xE2\x88\x92"
            "1)^((N\xE2\x88\x92"
            "1)/2). A base that differs proves N composite.");
        told.told = true;
    }
    // A counted base with symbol 0 shares a factor with n and is in bases.shared; the others
    // counted are units. For n = 9 that is 3 - 2 = 1, the base 8.
    const int units = bases.count - bases.shared;
    // Of the n - 1 numbers from 1 to n - 1, phi(n) are units and the rest share a factor with n.
    // For n = 9: 8 - 6 = 2, the bases 3 and 6.
    const int sharing = n - 1 - arith::totient(n);
    std::string counted;
    // first_shared is 0 when no shared base was counted, so the example power is given only in the
    // other branch. 15 takes this one: it is squarefree, so no base below it has a power divisible
    // by 15, and none of its 6 sharing bases counts.
    if (bases.shared == 0)
        counted = text("Counted %d: %d agreeing unit%s, none of the %d bases sharing a factor with %d", bases.count,
            units, units == 1 ? "" : "s", sharing, n);
    else
        counted = text("Counted %d = %d + %d: %d agreeing unit%s, %d of the %d bases sharing a factor with %d, the "
                       "first %d: %d^%d \xE2\x89\xA1 0 (mod %d)",
            bases.count, units, bases.shared, units, units == 1 ? "" : "s", bases.shared, sharing, n,
            bases.first_shared, bases.first_shared, exponent, n);
    // A composite n always has a base that differs, since its agreeing units are a proper
    // subgroup, so first_difference is not 0 here. For 9 it is 2: the symbol is 1 but 2^4 = 16
    // leaves 7.
    console::explain("\xCF\x86(%d) = 2 \xC2\xB7 %d. %s. First to differ: %d, (%d/%d) = %s but %d^%d \xE2\x89\xA1 %d "
                     "(mod %d).",
        n, half, counted.c_str(), bases.first_difference, bases.first_difference, n,
        symbol_text(bases.difference_symbol), bases.first_difference, exponent, bases.difference_power, n);
    // The same comparisons as in print_agreement, so that the sentence matches the marker just
    // printed; a change to one must be made to the other.
    if (bases.count < half)
        console::explain("%d is below %d: no mark; ratio %d over %d.", bases.count, half, bases.count, half);
    else if (bases.count == half)
        console::explain("%d reaches %d: *** EGALITE ***; ratio 1.", bases.count, half);
    else
        console::explain("%d passes %d: 27 asterisks; ratio %d over %d.", bases.count, half, bases.count, half);
}

void composites(void* context, int composites, int primes, int first, int last)
{
    static_cast<void>(context);
    // Each odd N is either prime or composite, so the two tallies add up to the numbers walked:
    // from 3 to 9, 1 + 3 = 4.
    console::explain("\"Nombre de composites\" = number of composites: %d odd composite%s examined; with the %d odd "
                     "prime%s, %d + %d = %d odd N from %d to %d.",
        composites, composites == 1 ? " was" : "s were", primes, primes == 1 ? "" : "s", composites, primes,
        composites + primes, first, last);
}

void mean(void* context, int composites)
{
    static_cast<void>(context);
    console::explain(
        "\"Nombre cas d'\xC3\xA9galite\" (number of cases of equality, in units of phi/2) is a mean, not a count: "
        "the mean of the %d ratio%s printed after \"rapport\". The ratios are added to about seven significant "
        "digits, so the last digit shown may differ from that of the exact mean.",
        composites, composites == 1 ? "" : "s");
}

} // namespace

void run_euler_jacobi_census(int first, int last)
{
    // The report keeps a bare pointer to this local, which is enough because census makes its
    // calls before it returns.
    narration told;
    // The initializers follow the member order of census_report. prime and composite have the same
    // signature, so swapping them would still compile and would send each number to the wrong
    // step.
    const census_report report{&told, prime, composite, count, composites, mean};
    census(first, last, console::explaining() ? &report : nullptr);
}
