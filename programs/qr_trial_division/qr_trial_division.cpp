#include "qr_trial_division.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

const int qr15_residues[8] = {1, 7, 11, 17, 43, 49, 53, 59};

namespace {

using explain::text;

// Marks the primes j < limit in the eight classes (entry 1 is 0: 1 is never marked).
void mark_candidates(std::span<int> table, int limit)
{
    for (const int r : qr15_residues)
        for (int j = r; j < limit; j += 60)
            if (table[j] != 0)
                table[j] = CANDIDATE;
}

int count_candidates(std::span<const int> table, int limit)
{
    int count = 0;
    for (int j = 2; j < limit; ++j)
        if (table[j] == CANDIDATE)
            ++count;
    return count;
}

// The smallest marked j < limit that divides n, or 0.
int smallest_candidate_divisor(std::span<const int> table, int n, int limit)
{
    for (int j = 2; j < limit; ++j)
        if (table[j] == CANDIDATE && n % j == 0)
            return j;
    return 0;
}

// U+2212, the minus sign of the explanations.
constexpr char minus_sign[] = "\xE2\x88\x92";

// The eight classes of qr15_residues, r and 60 - r for its first four r,
// as the explanations name them: "±1, ±7, ±11, ±17" (U+00B1).
std::string classes_text()
{
    std::string classes;
    for (int k = 0; k < 4; ++k)
        classes += text("%s\xC2\xB1%d", k == 0 ? "" : ", ", qr15_residues[k]);
    return classes;
}

// The line of n: its root of 15, why its prime factors are the candidates
// (at length on the first line), how many there are up to floor(sqrt(n)) =
// limit - 1, and the divisor found or the verdict prime.
void explain_line(int n, int root, int limit, int candidates, int divisor, bool first_line)
{
    const int bound = limit - 1;
    console::explain(
        "%d^2 \xE2\x89\xA1 15 (mod %d), %d \xE2\x89\xA1 %d (mod 3), %d \xE2\x89\xA1 %d (mod 5): 15 is a square "
        "modulo each prime factor q of %d, and q is not 2, 3 or 5.",
        root, n, n, n % 3, n, n % 5, n);
    const std::string classes = first_line ? "these classes" : text("the classes %s modulo 60", classes_text().c_str());
    const std::string tried =
        candidates == 0 ? text("No prime up to %d lies in %s.", bound, classes.c_str())
                        : text("The %d prime%s up to %d in %s %s tried.", candidates, candidates == 1 ? "" : "s", bound,
                              classes.c_str(), candidates == 1 ? "is" : "are");
    if (first_line)
        console::explain("15 is a square modulo q when 3 and 5 both are or both are not: by reciprocity, when q is %s "
                         "modulo 60. %s",
            classes_text().c_str(), tried.c_str());
    else
        console::explain("%s", tried.c_str());
    const std::string bounds = text("%d is the integer part of the square root, %d \xE2\x88\x92 %d^2 = %d and %d^2 "
                                    "\xE2\x88\x92 %d = %d",
        bound, n, bound, n - bound * bound, limit, n, limit * limit - n);
    if (divisor != 0)
        console::explain("%s; %d divides first: %d = %d \xC2\xB7 %d, its smallest prime factor.", bounds.c_str(),
            divisor, n, divisor, n / divisor);
    else
        console::explain("%s; %s, so no prime factor of %d is at most %d: it is prime.", bounds.c_str(),
            candidates == 0 ? "there is no candidate" : "no candidate divides", n, bound);
}

// Why the odd n = first prints nothing, when the whole range prints nothing:
// a remainder below 15, a factor 3 or 5, or no square root of 15 modulo a
// prime power of n (9, 25, or a prime q with (15/q) = -1).
void explain_empty_range(int first, int last)
{
    const int n = first;
    std::string reason;
    const int root = arith::smallest_square_root(15, n);
    if (n <= 15) {
        reason = text("a remainder modulo %d is at most %d \xE2\x88\x92 1 = %d, never 15", n, n, n - 1);
    } else if (root >= 0) {
        const int q = n % 3 == 0 ? 3 : 5;
        reason = text("%d^2 \xE2\x89\xA1 15 (mod %d), but %d \xE2\x89\xA1 0 (mod %d)", root, n, n, q);
    } else if (n % 9 == 0 || n % 25 == 0) {
        // 15 = p * (15 / p) for p = 3, 5: a root would be a multiple of p, its square one of p^2.
        const int p = n % 9 == 0 ? 3 : 5;
        reason = text("%d \xE2\x89\xA1 0 (mod %d), and a square that %d divides is a multiple of %d^2, unlike 15", n,
            p * p, p, p);
    } else {
        const arith::factorization f = arith::factorize(n);
        for (int s = 0; s < f.count && reason.empty(); ++s) {
            const int q = f.primes[s];
            if (q > 5 && arith::jacobi(15, q) == -1 && q == n)
                reason = text("(15/%d) = %s1, so 15 is no square modulo %d", q, minus_sign, q);
            else if (q > 5 && arith::jacobi(15, q) == -1)
                reason = text("%d = %d \xC2\xB7 %d and (15/%d) = %s1, so 15 is no square modulo %d, nor modulo %d", n,
                    q, n / q, q, minus_sign, q, n);
        }
    }
    console::explain(
        "No odd n from %d to %d has both a square leaving the remainder 15 and no factor 3 or 5, so nothing "
        "is printed; for %d: %s.",
        first, last, n, reason.c_str());
}

} // namespace

void run_qr_trial_division(std::span<int> table, int first, int last)
{
    bool printed = false;
    for (int n = first; n <= last; n += 2) {
        // Rebuilt for every n, whether printed or not: it wipes the last marks.
        const int limit = static_cast<int>(std::sqrt(n)) + 1;
        arith::sieve_in_place(table, limit);
        const int root = arith::smallest_square_root(15, n);
        if (root < 0)
            continue;
        if (n % 5 == 0 || n % 3 == 0)
            continue;
        console::print("\n  %d  :  ", n);
        mark_candidates(table, limit);
        const int candidates = count_candidates(table, limit);
        console::print(" (%d) ", candidates);
        // Every prime factor of n lies in the eight classes: the smallest one,
        // if n is composite, is at most sqrt(n) and marked.
        const int divisor = smallest_candidate_divisor(table, n, limit);
        if (divisor != 0)
            console::print(" *** diviseur = %d  ***", divisor);
        else
            console::print("  * %d est un nombre premier", n);
        if (console::explaining())
            explain_line(n, root, limit, candidates, divisor, !printed);
        printed = true;
    }
    if (!printed && console::explaining())
        explain_empty_range(first, last);
}
