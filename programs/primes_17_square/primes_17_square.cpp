#include "primes_17_square.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

using explain::text;

// "number^((p-1)/2) = r (mod p)" for the odd prime p, the power taken from
// number reduced modulo p (its value is the same).
std::string euler_power_text(int number, int p)
{
    const int power = arith::mod_pow(arith::reduce_by_subtraction(number, p), (p - 1) / 2, p);
    return text("%d^%d \xE2\x89\xA1 %d (mod %d)", number, (p - 1) / 2, power, p);
}

// The largest k with k^2 <= n, n >= 0.
int integer_square_root(int n)
{
    int k = 0;
    while ((k + 1) <= n / (k + 1))
        ++k;
    return k;
}

// What number is, and what that says of the list: a square, 2, a prime by
// quadratic reciprocity, or a product whose square part does not matter.
void explain_number(int number, int first_listed)
{
    if (number == 0) {
        console::explain(
            "0 = 0^2, but 0 is divisible by every prime: its power is always 0, never 1, and no prime is listed.");
        return;
    }
    const int root = integer_square_root(number);
    if (root * root == number) {
        console::explain(
            "%d = %d^2 is a square, so it is one modulo every prime: only the primes dividing it are left out.", number,
            root);
        return;
    }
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
        std::string example;
        if (first_listed != 0 && number % 4 == 1)
            example = text(", e.g. %d \xE2\x89\xA1 %d^2 (mod %d)", first_listed,
                arith::smallest_square_root(first_listed % number, number), number);
        else if (first_listed != 0)
            example = text(", e.g. %d \xE2\x89\xA1 %d (mod 4) and (%d/%d) = %s1", first_listed, first_listed % 4,
                first_listed, number, first_listed % 4 == 1 ? "" : "\xE2\x88\x92");
        if (number % 4 == 1)
            console::explain(
                "%d \xE2\x89\xA1 1 (mod 4) is prime: by reciprocity (%d/p) equals (p/%d) for the odd primes p other "
                "than %d, so the list holds the squares modulo %d%s.",
                number, number, number, number, number, example.c_str());
        else
            console::explain(
                "%d \xE2\x89\xA1 3 (mod 4) is prime: by reciprocity (%d/p) is (p/%d) when the odd prime p other "
                "than %d is 1 modulo 4, minus (p/%d) when it is 3 modulo 4%s.",
                number, number, number, number, number, example.c_str());
        return;
    }
    // number = k^2 * m with m squarefree: modulo p not dividing number, k^2 is a nonzero square.
    const arith::factorization f = arith::factorize(number);
    int square_part = 1;
    for (int s = 0; s < f.count; ++s)
        for (int e = 0; e < f.exponents[s] / 2; ++e)
            square_part *= f.primes[s];
    const int free_part = number / (square_part * square_part);
    if (square_part == 1)
        console::explain(
            "%d = %d \xC2\xB7 %d has no square factor: modulo a prime p not dividing it, (%d/p) is the product "
            "of the symbols of its prime factors.",
            number, f.primes[0], number / f.primes[0], number);
    else
        console::explain(
            "%d = %d^2 \xC2\xB7 %d: modulo a prime p not dividing %d, the square factor changes nothing, %d is a "
            "square exactly when %d is.",
            number, square_part, free_part, number, number, free_part);
}

} // namespace

void run_primes_17_square(std::span<int> table, int number, int limit)
{
    // A limit below 2 sieves nothing and leaves the list empty.
    if (limit >= 0 && static_cast<std::size_t>(limit) >= table.size()) {
        console::print("\n\n limite %d : le tableau n'a que %zu entrees ", limit, table.size());
        console::explain("The sieve fills indexes 0 to %zu of the table only: %d is beyond them, nothing is sieved.",
            table.size() - 1, limit);
        return;
    }
    arith::sieve_primes(table, limit);
    console::print("\n\n  %d est un carré pour p = ", number);
    // From index 1: the prime 2 is not examined. The list ends at its first
    // zero entry; a table of one entry has nothing at index 1.
    int examined = 0;
    int listed = 0;
    int first_listed = 0;
    for (std::size_t i = 1; i < table.size() && table[i] != 0; ++i) {
        ++examined;
        if (arith::euler_criterion(number, table[i]) == 1) {
            console::print("%d ", table[i]);
            if (listed++ == 0)
                first_listed = table[i];
        }
    }
    if (!console::explaining())
        return;
    // The examples: the first prime that is left out as a non-square, and the
    // first that divides number.
    int dividing = 0;
    int first_dividing = 0;
    int first_left_out = 0;
    for (int i = 1; i <= examined; ++i) {
        const int p = table[static_cast<std::size_t>(i)];
        if (number % p == 0 && dividing++ == 0)
            first_dividing = p;
        else if (number % p != 0 && first_left_out == 0 &&
                 arith::euler_criterion(arith::reduce_by_subtraction(number, p), p) == -1)
            first_left_out = p;
    }
    if (examined == 0) {
        console::explain("No odd prime is at most %d: nothing is examined, and the list is empty.", limit);
    } else {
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
                "%d is a square modulo p, p \xE2\x88\x92 1 when not, 0 when p divides %d%s.",
                number, number, number, zero.c_str());
        std::string examples;
        if (first_listed != 0)
            examples += text("%s lists %d, ", euler_power_text(number, first_listed).c_str(), first_listed);
        if (first_left_out != 0)
            examples += text("%s leaves %d out, ", euler_power_text(number, first_left_out).c_str(), first_left_out);
        if (!examples.empty())
            examples.replace(examples.size() - 2, 2, ". ");
        const int non_squares = examined - listed - dividing;
        console::explain(
            "%sOf the %d odd prime%s up to %d, %d = %d + %d + %d: %d listed, %d non-square%s, %d dividing %d.",
            examples.c_str(), examined, examined == 1 ? "" : "s", limit, examined, listed, non_squares, dividing,
            listed, non_squares, non_squares == 1 ? "" : "s", dividing, number);
    }
    explain_number(number, first_listed);
}
