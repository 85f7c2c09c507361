// The trial division told under --explain: with the first line the legend,
// which n are printed and why the candidates are the right divisors; then
// each line's own numbers, and the odd n skipped around the lines.
#include <span>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "qr_trial_division.h"

namespace {

using explain::text;

// U+2212, the minus sign of the explanations.
constexpr char minus_sign[] = "\xE2\x88\x92";

// What the narration keeps between steps: the odd n skipped since the last
// line (or the start), by reason, the first of them, and whether a line was told.
struct narration {
    int no_root = 0;
    int factor_3_or_5 = 0;
    int first_skipped = 0;
    int last_printed = 0;
    bool told = false;
};

// The eight classes of qr15_residues, r and 60 - r for its first four r,
// as the explanations name them: "±1, ±7, ±11, ±17" (U+00B1).
std::string classes_text()
{
    std::string classes;
    for (int k = 0; k < 4; ++k)
        classes += text("%s\xC2\xB1%d", k == 0 ? "" : ", ", qr15_residues[k]);
    return classes;
}

// "3 odd n skipped (from 1 to 15): 2 with no square root of 15, 1 with a factor 3 or 5", then cleared.
std::string skipped_text(narration& told, int last)
{
    const int skipped = told.no_root + told.factor_3_or_5;
    std::string said;
    if (skipped == 1)
        said = text("1 odd n skipped, %d: %s", told.first_skipped,
            told.no_root == 1 ? "no square root of 15" : "a square root of 15 but a factor 3 or 5");
    else if (skipped > 1)
        said = text("%d odd n skipped, from %d to %d: %d with no square root of 15, %d with one but a factor 3 or 5",
            skipped, told.first_skipped, last, told.no_root, told.factor_3_or_5);
    told.no_root = 0;
    told.factor_3_or_5 = 0;
    told.first_skipped = 0;
    return said;
}

// The rules, once, with the first line.
void explain_rules(const qr_number& step)
{
    const int n = step.n;
    console::explain(
        "Legend: each line gives n, then in parentheses the number of candidate divisors, the odd primes up to "
        "the square root of n, other than 3 and 5, modulo which 15 is a square (the remainder of some x^2); then \"*** diviseur = d ***\" = divisor d, the smallest "
        "prime factor of n, or \"* n est un nombre premier\" = n is a prime number.");
    console::explain(
        "An odd n gets a line when some x from 1 to n \xE2\x88\x92 1 has x^2 mod n equal to 15 itself (so no n up to "
        "15 does, though 15 may be a square modulo it) and neither 3 nor 5 divides n. Here %d^2 \xE2\x89\xA1 15 (mod "
        "%d), %d \xE2\x89\xA1 %d (mod 3) and %d \xE2\x89\xA1 %d (mod 5).",
        step.root, n, n, n % 3, n, n % 5);
    console::explain(
        "Then 15 is a square modulo each prime factor q of n, and q is not 2, 3 or 5. As (15/q) = (3/q)(5/q), "
        "reciprocity gives 15 a square modulo such a q exactly when q is %s modulo 60: those primes are the candidates.",
        classes_text().c_str());
    console::explain(
        "A composite n has a prime factor at most its square root s (s^2 \xE2\x89\xA4 n < (s + 1)^2): the candidates "
        "up to s are tried in increasing order, the first that divides is the smallest prime factor, and when none "
        "divides, n is prime.");
}

void number(void* context, const qr_number& step)
{
    narration& told = *static_cast<narration*>(context);
    const int n = step.n;
    if (step.outcome == qr_outcome::no_root || step.outcome == qr_outcome::factor_3_or_5) {
        if (told.first_skipped == 0)
            told.first_skipped = n;
        ++(step.outcome == qr_outcome::no_root ? told.no_root : told.factor_3_or_5);
        return;
    }
    if (!told.told)
        explain_rules(step);
    const std::string skipped = skipped_text(told, n - 2);
    const int s = step.limit - 1;
    std::string line = told.told ? text("%d^2 \xE2\x89\xA1 15 (mod %d); ", step.root, n) : std::string();
    line += text("s = %d, as %d %s %d^2 = %d and %d^2 %s %d = %d; ", s, n, minus_sign, s, n - s * s, s + 1, minus_sign,
        n, (s + 1) * (s + 1) - n);
    if (step.outcome == qr_outcome::divided) {
        int rank = 1;
        for (int j = 2; j < step.divisor; ++j)
            rank += step.table[static_cast<std::size_t>(j)] == CANDIDATE;
        line += step.candidates == 1 ? text("the one candidate, %d, divides: ", step.divisor)
                : rank == 1          ? text("the first of the %d candidates, %d, divides: ", step.candidates, step.divisor)
                                     : text("candidate %d of %d, %d, divides first: ", rank, step.candidates, step.divisor);
        line += text("%d = %d \xC2\xB7 %d.", n, step.divisor, n / step.divisor);
    } else if (step.candidates == 0) {
        line += text("no candidate is at most %d: %d is prime.", s, n);
    } else if (step.candidates == 1) {
        line += text("the one candidate does not divide: %d is prime.", n);
    } else {
        line += text("none of the %d candidates divides: %d is prime.", step.candidates, n);
    }
    if (!skipped.empty())
        line += text(" Before it, %s.", skipped.c_str());
    console::explain("%s", line.c_str());
    told.told = true;
    told.last_printed = n;
}

// Why the odd n = first prints nothing, when the whole range prints nothing:
// x^2 mod n is below n <= 15, a factor 3 or 5, or no square root of 15 modulo
// a prime power of n (9, 25, or a prime q with (15/q) = -1).
void explain_empty_range(int first, int last)
{
    const int n = first;
    std::string reason;
    const int root = arith::smallest_square_root(15, n);
    if (n <= 15) {
        const int rest = 15 % n;
        const int square = rest == 0 ? 0 : arith::smallest_square_root(rest, n);
        reason = text("x^2 mod %d is at most %d %s 1 = %d, never 15 itself", n, n, minus_sign, n - 1);
        if (square >= 0)
            reason += text(", though 15 \xE2\x89\xA1 %d \xE2\x89\xA1 %d^2 (mod %d) is a square modulo %d", rest,
                square, n, n);
        else
            reason += text(", and 15 \xE2\x89\xA1 %d (mod %d) is no square modulo %d either", rest, n, n);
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
        "An odd n gets a line when some x from 1 to n %s 1 has x^2 mod n equal to 15 itself and neither 3 nor 5 "
        "divides n. No odd n from %d to %d does, so nothing is printed; for %d: %s.",
        minus_sign, first, last, n, reason.c_str());
}

void end(void* context, int first, int last, bool printed)
{
    narration& told = *static_cast<narration*>(context);
    if (!printed) {
        explain_empty_range(first, last);
        return;
    }
    const std::string skipped = skipped_text(told, last);
    if (!skipped.empty())
        console::explain("After %d, up to %d: %s.", told.last_printed, last, skipped.c_str());
}

} // namespace

void run_qr_trial_division(std::span<int> table, int first, int last)
{
    narration told;
    const qr_report report{&told, number, end};
    trial_division(table, first, last, console::explaining() ? &report : nullptr);
}
