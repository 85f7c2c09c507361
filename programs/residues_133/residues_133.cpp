#include "residues_133.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

// Exchange sort: position a receives the least of the entries a .. end; equal
// entries are never swapped.
void sort_by_exchange(std::span<int> values)
{
    const std::size_t count = values.size();
    for (std::size_t a = 0; a + 1 < count; ++a)
        for (std::size_t b = a + 1; b < count; ++b)
            if (values[a] > values[b])
                std::swap(values[a], values[b]);
}

// n = p q with p < q odd primes: what the unit count and the runs of four rest on.
bool two_odd_primes(int p, int q, int n)
{
    return p * q == n && p < q && arith::is_odd_prime(p) && arith::is_odd_prime(q);
}

void explain_units(int p, int q, int n, std::size_t units)
{
    const int phi = arith::totient(n);
    if (two_odd_primes(p, q, n) && units == static_cast<std::size_t>(phi))
        console::explain("The units modulo %d = %d · %d, the numbers below it whose binary gcd with it is 1: those "
                         "divisible by neither %d nor %d.\nThere are φ(%d) = %d of them, and %d = (%d − 1) · (%d − 1).",
                         n, p, q, p, q, n, phi, phi, p, q);
    else
        console::explain("The units modulo %d, the numbers below it whose binary gcd with it is 1: %zu of them, "
                         "and φ(%d) = %d.",
                         n, units, n, phi);
}

void explain_overflow(std::size_t units, std::size_t capacity)
{
    console::explain("The tables hold the squares of %zu units, fewer than the %zu found: the run stops here.",
                     capacity, units);
}

// "j^2 ≡ r (mod n)" for every j in 1 .. n - 1 whose square is r.
std::string roots_of(int r, int n)
{
    std::string text;
    for (int j = 1; j < n; ++j)
        if (j * j % n == r)
            text += (text.empty() ? "" : ", ") + explain::congruence(explain::power(j, 2), std::to_string(r), n);
    return text;
}

// The sorted squares taken every fourth; the least of them, sorted[0], with its roots.
void explain_residues(int p, int q, int n, std::size_t units, int residues, std::span<const int> sorted)
{
    if (two_odd_primes(p, q, n) && units == 4 * static_cast<std::size_t>(residues)) {
        const int least = sorted[0];
        console::explain("The %zu squares sorted, every fourth taken: by the Chinese remainder theorem each residue "
                         "has 2 · 2 = 4 roots\nmodulo %d · %d, ±x modulo %d times ±x modulo %d, so the squares come "
                         "in runs of four: %zu = 4 · %d.\nThe roots of %d: %s.",
                         units, p, q, p, q, units, residues, least, roots_of(least, n).c_str());
        return;
    }
    console::explain("The %zu squares sorted, every fourth taken: %d entries, the residues only when each has four "
                     "roots.",
                     units, residues);
}

void explain_count(int p, int q, int residues)
{
    const int product = (p - 1) * (q - 1);
    if (product == 4 * residues)
        console::explain("%d residues, a quarter of the units, as the check expects: (%d − 1) · (%d − 1) = 4 · %d.",
                         residues, p, q, residues);
    else
        console::explain("The check expects a quarter of (%d − 1) · (%d − 1) = %d, and finds %d: *******.", p, q,
                         product, residues);
}

// A Jacobi symbol (r/b), b odd and at least 3, as a claim: "(r/b) = 1".
std::string symbol_claim(int r, int b)
{
    return explain::text("(%d/%d) = %s", r, b, explain::number(arith::jacobi(r, b)).c_str());
}

// "s^2 ≡ r (mod n)" with s the least root of the residue r, and with
// fourth "s^4 ≡ fourth (mod n)": its square written as a fourth power.
std::string root_claims(int r, int n, int fourth = -1)
{
    const int s = arith::smallest_square_root(r, n);
    if (s < 0)
        return fourth < 0 ? explain::congruence(std::to_string(r), std::to_string(r), n)
                          : explain::congruence(explain::power(r, 2), std::to_string(fourth), n);
    std::string text = explain::congruence(explain::power(s, 2), std::to_string(r), n);
    if (fourth >= 0)
        text += ", " + explain::congruence(explain::power(s, 4), std::to_string(fourth), n);
    return text;
}

// A row of the residue listing: its entries from + 1 to to, the last one as a square.
void explain_residue_row(std::span<const int> residues, std::size_t from, std::size_t to, int p, int q, int n)
{
    const int last = residues[to - 1];
    if (two_odd_primes(p, q, n))
        console::explain("Residues number %zu to %zu again, %d to %d: by the Chinese remainder theorem a unit is a "
                         "square modulo %d\nexactly when it is one modulo %d and modulo %d, as %d is: %s, %s, %s.",
                         from + 1, to, residues[from], last, n, p, q, last, root_claims(last, n).c_str(),
                         symbol_claim(last, p).c_str(), symbol_claim(last, q).c_str());
    else
        console::explain("Entries number %zu to %zu again, %d to %d, each a square modulo %d, as %d is: %s.", from + 1,
                         to, residues[from], last, n, last, root_claims(last, n).c_str());
}

// A row of the squares of the residues, entries from + 1 to to; after the last
// row, whether squaring permutes the residues, when they form a group.
void explain_square_row(std::span<const int> residues, std::span<const int> squared, std::size_t from, std::size_t to,
                        bool last_row, bool group, int n)
{
    console::explain("Residues number %zu to %zu squared modulo %d, fourth powers of units, as for %d: %s.", from + 1,
                     to, n, residues[to - 1], root_claims(residues[to - 1], n, squared[to - 1]).c_str());
    if (!last_row || !group)
        return;
    if (to % 2 != 0)
        console::explain("The %zu residues form a group of odd order, where squaring is one to one: each of them "
                         "appears once here.",
                         to);
    else
        console::explain("The %zu residues form a group of even order, which has an element of order 2: squaring "
                         "merges some of them.",
                         to);
}

} // namespace

void run_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers)
{
    // The residue count is a quarter of the unit count, rounded up.
    const std::size_t capacity = std::min(squares.size(), 4 * fourth_powers.size());
    std::size_t units = 0;
    for (int j = 1; j < n; ++j) {
        if (arith::binary_gcd(j, n) != 1)
            continue;
        console::print(" %d ", j);
        if (units < capacity)
            squares[units] = j * j % n;
        ++units;
    }
    if (console::explaining())
        explain_units(p, q, n, units);
    if (units > capacity) {
        console::print("\n\n %zu unites modulo %d : les tableaux n'en tiennent que %zu ", units, n, capacity);
        if (console::explaining())
            explain_overflow(units, capacity);
        return;
    }

    sort_by_exchange(squares.first(units));
    console::print("\n\n");

    // Each residue has four square roots (two modulo p times two modulo q), so
    // the sorted squares come in runs of four.
    int residues = 0;
    for (std::size_t k = 0; k < units; k += 4) {
        console::print(" %d ", squares[k]);
        ++residues;
    }
    if (console::explaining())
        explain_residues(p, q, n, units, residues, squares);
    console::print(" \n Nombre de carres = %d ", residues);
    const bool counted = residues == (p - 1) * (q - 1) / 4;
    // With the count right, the residues are the group of the squares of the units.
    const bool group = counted && two_odd_primes(p, q, n);
    if (!counted)
        console::print(" *******");
    if (console::explaining())
        explain_count(p, q, residues);
    console::print("\n\n");

    // Upwards, each slot 4j is read before slot j <= 4j is overwritten.
    for (int j = 0; j < residues; ++j) {
        squares[j] = squares[4 * j];
        if (j == 15) {
            if (console::explaining())
                explain_residue_row(squares, 0, 15, p, q, n);
            console::print("\n");
        }
        console::print(" %d ", squares[j]);
    }
    if (console::explaining() && residues > 0)
        explain_residue_row(squares, residues > 15 ? 15 : 0, residues, p, q, n);
    console::print("\n\n");

    for (int j = 0; j < residues; ++j) {
        fourth_powers[j] = squares[j] * squares[j] % n;
        if (j == 13) {
            if (console::explaining())
                explain_square_row(squares, fourth_powers, 0, 13, false, group, n);
            console::print("\n");
        }
        console::print(" %d ", fourth_powers[j]);
    }
    if (console::explaining() && residues > 0)
        explain_square_row(squares, fourth_powers, residues > 13 ? 13 : 0, residues, true, group, n);
}
