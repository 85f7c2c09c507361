// The list told under --explain: the legend, Euler's criterion with the
// list's own examples and counts, and what the number is (a square, 2, a
// prime by reciprocity, or a product of prime symbols).
#include <cstddef>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "primes_17_square.h"

namespace {

using explain::text;

// "number^((p-1)/2) = r (mod p)" for the odd prime p, the power taken from
// number reduced modulo p (its value is the same).
std::string euler_power_text(int number, int p)
{
    // The power is computed on the remainder but the text shows the number as given. For 17 and p
    // = 13, 17 reduces to 4 and 4^6 = 4096 leaves 1, so the result reads 17^6 ≡ 1 (mod 13).
    const int power = arith::mod_pow(arith::reduce_by_subtraction(number, p), (p - 1) / 2, p);
    return text("%d^%d \xE2\x89\xA1 %d (mod %d)", number, (p - 1) / 2, power, p);
}

// The largest k with k^2 <= n, n >= 0.
int integer_square_root(int n)
{
    int k = 0;
    // Dividing instead of squaring k + 1 keeps the test free of overflow, and integer division
    // makes it equivalent to (k + 1)^2 <= n. For n = 17, 4 <= 17/4 = 4 raises k to 4, then 5 <=
    // 17/5 = 3 fails. For n = 0 the loop never runs.
    while ((k + 1) <= n / (k + 1))
        ++k;
    return k;
}

// What number is, and what that says of the list: a square, 2, a prime by
// quadratic reciprocity, or a product of the symbols of its prime factors.
void explain_number(int number, int limit, int first_listed)
{
    // Zero must be handled before the square test: 0 = 0^2 would pass it and get the text for
    // squares, which promises listed primes.
    if (number == 0) {
        console::explain("0 = 0^2 is a square modulo every prime, but never a nonzero one: every prime divides 0, "
                         "its power is always 0, never 1, and no prime is listed.");
        return;
    }
    const int root = integer_square_root(number);
    // 1 = 1^2 also returns here, so the cases below can rely on a number of at least 2 that is not
    // a square.
    if (root * root == number) {
        console::explain("%d = %d^2 is a square modulo every prime, and a nonzero one modulo each prime that does "
                         "not divide it: the list holds every odd prime up to %d that does not divide %d.",
            number, root, limit, number);
        return;
    }
    // 2 has to leave before the general prime case, which sorts primes by their remainder modulo 4
    // and would tell 2 as a prime that is 3 modulo 4.
    if (number == 2) {
        // Without a listed prime, the first prime 7 = 7 mod 8 beyond the limit: 3^2 = 2 mod 7.
        const std::string example = first_listed == 0
                                        ? std::string(", e.g. 7 \xE2\x89\xA1 7 (mod 8) and 2 \xE2\x89\xA1 3^2 (mod 7)")
                                        : text(", e.g. %d \xE2\x89\xA1 %d (mod 8)", first_listed, first_listed % 8);
        console::explain(
            "By the supplementary law, 2 is a square modulo the odd prime p exactly when p is 1 or 7 modulo 8%s.",
            example.c_str());
        return;
    }
    if (arith::is_prime(number)) {
        // Stays empty when no prime was listed, and the sentence then ends without an example.
        std::string example;
        // A listed p has (number/p) = 1, so for a number that is 1 modulo 4 reciprocity guarantees
        // the root looked up here. For 17 the first listed prime is 13, and 8^2 = 64 ≡ 13 (mod
        // 17). For 7, which is 3 modulo 4, the other branch takes 3: (3/7) = −1 flips to (7/3) =
        // 1.
        if (first_listed != 0 && number % 4 == 1)
            example = text(", e.g. %d \xE2\x89\xA1 %d^2 (mod %d)", first_listed,
                arith::smallest_square_root(first_listed % number, number), number);
        else if (first_listed != 0)
            example = text(", e.g. %d \xE2\x89\xA1 %d (mod 4) and (%d/%d) = %s1, so (%d/%d) = 1", first_listed,
                first_listed % 4, first_listed, number, first_listed % 4 == 1 ? "" : "\xE2\x88\x92", number,
                first_listed);
        if (number % 4 == 1)
            console::explain(
                "%d \xE2\x89\xA1 1 (mod 4) is prime: by reciprocity (%d/p) equals (p/%d) for the odd primes p other "
                "than %d, so the list holds the odd primes p other than %d that are squares modulo %d%s.",
                number, number, number, number, number, number, example.c_str());
        else
            console::explain(
                "%d \xE2\x89\xA1 3 (mod 4) is prime: by reciprocity (%d/p) is (p/%d) when the odd prime p other "
                "than %d is 1 modulo 4, minus (p/%d) when it is 3 modulo 4%s.",
                number, number, number, number, number, example.c_str());
        return;
    }
    // number = k^2 * m with m squarefree: modulo p not dividing number, (k/p)^2 = 1.
    const arith::factorization f = arith::factorize(number);
    // Half of each exponent, rounded down, goes into the square part: 72 = 2^3 · 3^2 gives 2 · 3 =
    // 6, leaving 72/36 = 2 as the free part.
    int square_part = 1;
    for (int s = 0; s < f.count; ++s)
        for (int e = 0; e < f.exponents[s] / 2; ++e)
            square_part *= f.primes[s];
    // The division is exact, and the result exceeds 1 because squares have already returned.
    const int free_part = number / (square_part * square_part);
    const char* rule = "The symbol is multiplicative, (ab/p) = (a/p)(b/p) for any a and b";
    // Without a square factor the number is a product of at least two distinct primes, so
    // splitting off one leaves a cofactor above 1. Otherwise the square part drops out and the
    // free part alone decides.
    if (square_part == 1)
        console::explain("%s: modulo an odd prime p not dividing %d = %d \xC2\xB7 %d, (%d/p) = (%d/p)(%d/p).", rule,
            number, f.primes[0], number / f.primes[0], number, f.primes[0], number / f.primes[0]);
    else
        console::explain("%s: modulo an odd prime p not dividing %d = %d^2 \xC2\xB7 %d, (%d/p)^2 = 1, so %d is a "
                         "square exactly when %d is.",
            rule, number, square_part, free_part, square_part, number, free_part);
}

void beyond_table(void* context, int limit, std::size_t size)
{
    static_cast<void>(context);
    console::explain("\"limite %d : le tableau n'a que %zu entrees\" = limit %d: the table has only %zu entries. The "
                     "sieve fills indexes 0 to %zu of the table only: %d is beyond them, nothing is sieved.",
        limit, size, limit, size, size - 1, limit);
}

// Called once the list is printed. It walks the sieved table again, because the list carries only
// totals and the first listed prime, not the dividing primes or the non-residues.
void listed(void* context, const primes_list& list)
{
    static_cast<void>(context);
    const int number = list.number;
    const int limit = list.limit;
    console::explain("Legend: \"%d est un carr\xC3\xA9 pour p =\" = %d is a square for p =; after it come the odd "
                     "primes p up to %d modulo which %d is a nonzero square, that is a quadratic residue: a unit "
                     "(a number that p does not divide) that is a square (the remainder of some x^2 divided by p); "
                     "a non-residue is a unit that is not a square. The prime 2 is not examined.",
        number, number, limit, number);
    // The examples: the first prime left out as a non-residue, and the first
    // that divides number.
    int dividing = 0;
    int first_dividing = 0;
    int first_left_out = 0;
    // Entry 0 holds the prime 2, so the odd primes examined occupy indexes 1 to list.examined
    // inclusive.
    for (int i = 1; i <= list.examined; ++i) {
        const int p = list.table[static_cast<std::size_t>(i)];
        // The increment runs only when p divides number, so it counts every such prime while the
        // first alone is kept. Euler's criterion is no longer computed once a non-residue has been
        // found.
        if (number % p == 0 && dividing++ == 0)
            first_dividing = p;
        else if (number % p != 0 && first_left_out == 0 &&
                 arith::euler_criterion(arith::reduce_by_subtraction(number, p), p) == -1)
            first_left_out = p;
    }
    if (list.examined == 0) {
        console::explain("No odd prime is at most %d: nothing is examined, and the list is empty.", limit);
    } else {
        // Ends the sentence on the value 0 with a case when there is one: for 15 it adds 15^1 ≡ 0
        // (mod 3).
        const std::string zero =
            first_dividing == 0 ? "" : text(": %s", euler_power_text(number, first_dividing).c_str());
        if (number == 0)
            console::explain(
                "Euler's criterion: an odd prime p is listed when 0 to the power (p \xE2\x88\x92 1)/2 is 1 "
                "modulo p, but every prime divides 0%s.",
                zero.c_str());
        else
            console::explain(
                "Euler's criterion: for an odd prime p, %d to the power (p \xE2\x88\x92 1)/2 is 1 modulo p when "
                "%d is a quadratic residue modulo p, p \xE2\x88\x92 1 (that is \xE2\x88\x92"
                "1) when a non-residue, 0 when p divides %d%s. That value, read as 1, \xE2\x88\x92"
                "1 or 0, is the symbol (%d/p); the prime is listed when it is 1.",
                number, number, number, zero.c_str(), number);
        std::string examples;
        // Each example ends in a comma and a space, so either may be absent; the last such pair
        // becomes a full stop below.
        if (list.first_listed != 0)
            examples += text("%s lists %d, ", euler_power_text(number, list.first_listed).c_str(), list.first_listed);
        if (first_left_out != 0)
            examples += text("%s leaves %d out, ", euler_power_text(number, first_left_out).c_str(), first_left_out);
        if (!examples.empty())
            examples.replace(examples.size() - 2, 2, ". ");
        // Every examined prime is listed, divides number or is a non-residue, so the third count
        // follows by subtraction. For 17 up to 100: 24 − 9 − 1 = 14.
        const int non_residues = list.examined - list.listed - dividing;
        console::explain(
            "%sOf the %d odd prime%s up to %d, %d = %d + %d + %d: %d listed, %d modulo which %d is a non-residue, "
            "%d dividing %d.",
            examples.c_str(), list.examined, list.examined == 1 ? "" : "s", limit, list.examined, list.listed,
            non_residues, dividing, list.listed, non_residues, number, dividing, number);
    }
    // Reached even when no prime was examined; first_listed is then 0, which selects the wording
    // without a listed prime.
    explain_number(number, limit, list.first_listed);
}

} // namespace

void run_primes_17_square(std::span<int> table, int number, int limit)
{
    // The handlers keep no state, hence the null context. The report is a local that list_primes
    // uses only during the call.
    const primes_report report{nullptr, beyond_table, listed};
    // A null report makes list_primes print the list alone.
    list_primes(table, number, limit, console::explaining() ? &report : nullptr);
}
