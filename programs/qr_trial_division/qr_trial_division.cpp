#include "qr_trial_division.h"

#include <cmath>
#include <span>

#include "arith/arith.h"
#include "console/transcript.h"

const int qr15_residues[8] = {1, 7, 11, 17, 43, 49, 53, 59};

namespace {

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

} // namespace

void trial_division(std::span<int> table, int first, int last, const qr_report* report)
{
    bool printed = false;
    for (int n = first; n <= last; n += 2) {
        // Rebuilt for every n, whether printed or not: it wipes the last marks.
        const int limit = static_cast<int>(std::sqrt(n)) + 1;
        arith::sieve_in_place(table, limit);
        const int root = arith::smallest_square_root(15, n);
        if (root < 0) {
            if (report != nullptr)
                report->number(report->context, {n, qr_outcome::no_root, root, limit, 0, 0, table});
            continue;
        }
        if (n % 5 == 0 || n % 3 == 0) {
            if (report != nullptr)
                report->number(report->context, {n, qr_outcome::factor_3_or_5, root, limit, 0, 0, table});
            continue;
        }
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
        if (report != nullptr)
            report->number(report->context, {n, divisor != 0 ? qr_outcome::divided : qr_outcome::prime, root, limit,
                                                candidates, divisor, table});
        printed = true;
    }
    if (report != nullptr)
        report->end(report->context, first, last, printed);
}
