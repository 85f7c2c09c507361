// What --explain says of residues_133: how to read its lines, why every
// fourth sorted square is a residue (the Chinese remainder theorem), once,
// then each line with its own numbers.
#include <cstddef>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "residues_133.h"

namespace {

// "j^2 ≡ r (mod n)" for every j in 1 .. n - 1 whose square is r.
std::string roots_of(int r, int n)
{
    std::string text;
    for (int j = 1; j < n; ++j)
        if (j * j % n == r)
            text += (text.empty() ? "" : ", ") + explain::congruence(explain::power(j, 2), std::to_string(r), n);
    return text;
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

struct narration {
    int p, q, n;
    // n = p q with p < q odd primes: what the unit count and the runs of four rest on.
    bool two_primes;
    // The count is (p - 1)(q - 1) / 4: the residues are the group of the squares of the units.
    bool counted = false;

    narration(int p_, int q_, int n_)
        : p(p_), q(q_), n(n_),
          two_primes(p_ * q_ == n_ && p_ < q_ && arith::is_odd_prime(p_) && arith::is_odd_prime(q_))
    {
    }

    void units(std::size_t count) const
    {
        const int phi = arith::totient(n);
        if (two_primes)
            console::explain("How to read the lines: the first line lists the units modulo %d = %d · %d, the numbers "
                             "j from 1 to %d with gcd(j, %d) = 1; the second the quadratic residues modulo %d, the "
                             "units that are squares, a square modulo %d being a number x^2 reduced modulo %d. \"Nombre de carres\" (number of squares) counts the residues, "
                             "and ******* after it would mark a count other than a quarter of (%d − 1) · (%d − 1). "
                             "The residues are then listed again, on two lines when there are more than 15 (the first "
                             "15, then the others), and last their squares modulo %d, on two lines when more than 13.",
                             n, p, q, n - 1, n, n, n, n, p, q, n);
        if (two_primes && count == static_cast<std::size_t>(phi))
            console::explain("The units are the numbers divisible by neither %d nor %d: there are φ(%d) = %d of them, "
                             "and %d = (%d − 1) · (%d − 1).",
                             p, q, n, phi, phi, p, q);
        else
            console::explain("The units modulo %d, the numbers j below it with gcd(j, %d) = 1: %zu of them, and "
                             "φ(%d) = %d.",
                             n, n, count, n, phi);
    }

    static void overflow(std::size_t units, std::size_t capacity)
    {
        console::explain("\"unites\" are units, \"les tableaux n'en tiennent que\" means \"the tables hold only\": "
                         "they hold the squares of %zu units, fewer than the %zu found, and the run stops here.",
                         capacity, units);
    }

    // The sorted squares taken every fourth; the least of them, sorted[0], with its roots.
    void residues(std::span<const int> sorted, int count) const
    {
        if (two_primes && sorted.size() == 4 * static_cast<std::size_t>(count)) {
            console::explain("The %zu squares of the units, sorted, every fourth taken. By the Chinese remainder "
                             "theorem a unit is a square modulo %d exactly when it is one modulo %d and modulo %d; it "
                             "then has two roots ±x modulo %d and two ±y modulo %d, as %d and %d are odd primes, and "
                             "the theorem joins each root modulo %d with each root modulo %d into one root modulo %d: "
                             "2 · 2 = 4 roots. So each residue comes four times among the sorted squares, %zu = 4 · "
                             "%d, and every fourth entry gives each once. The roots of %d: %s.",
                             sorted.size(), n, p, q, p, q, p, q, p, q, n, sorted.size(), count, sorted[0],
                             roots_of(sorted[0], n).c_str());
            return;
        }
        console::explain("The %zu squares sorted, every fourth taken: %d entries, the residues only when each has four "
                         "roots.",
                         sorted.size(), count);
    }

    void count(int residues)
    {
        const int product = (p - 1) * (q - 1);
        counted = product == 4 * residues;
        if (counted)
            console::explain("%d residues, a quarter of the units: 4 · %d = (%d − 1) · (%d − 1). Only units are "
                             "counted: 0 and the squares of the other numbers, such as %d^2 = %d, are not.",
                             residues, residues, p, q, p, p * p);
        else
            console::explain("A quarter of (%d − 1) · (%d − 1) = %d was expected, and %d found: *******.", p, q,
                             product, residues);
    }

    // A row of the residue listing, its entries from + 1 on; the last one with its roots.
    void residue_row(std::span<const int> row, std::size_t from) const
    {
        const int last = row.back();
        const std::string symbols =
            from == 0 ? " (Legendre's symbol (r/p) is 1 when r is a quadratic residue modulo the prime p)" : "";
        if (two_primes)
            console::explain("Residues number %zu to %zu again, %d to %d; %d, for one, is a square modulo %d and so "
                             "modulo %d and %d%s: %s, %s, %s.",
                             from + 1, from + row.size(), row.front(), last, last, n, p, q, symbols.c_str(),
                             root_claims(last, n).c_str(), symbol_claim(last, p).c_str(),
                             symbol_claim(last, q).c_str());
        else
            console::explain("Entries number %zu to %zu again, %d to %d, each a square modulo %d, as %d is: %s.",
                             from + 1, from + row.size(), row.front(), last, n, last, root_claims(last, n).c_str());
    }

    // A row of the squares of the residues; after the last row, whether
    // squaring permutes the residues, when they form a group.
    void square_row(std::span<const int> row, std::span<const int> squared, std::size_t from, bool last_row) const
    {
        const std::size_t to = from + row.size();
        console::explain("Residues number %zu to %zu squared modulo %d, fourth powers of units, as for %d: %s.",
                         from + 1, to, n, row.back(), root_claims(row.back(), n, squared.back()).c_str());
        if (!last_row || !counted || !two_primes)
            return;
        // The residue of order 2 that an even order brings: r != 1, a square modulo p and q, with r^2 = 1 mod n.
        int order_two = 0;
        for (int r = 2; r < n && order_two == 0; ++r)
            if (r * r % n == 1 && arith::jacobi(r, p) == 1 && arith::jacobi(r, q) == 1)
                order_two = r;
        if (to % 2 != 0)
            console::explain("The %zu residues form a group under multiplication modulo %d, of odd order, where no "
                             "element but 1 has x^2 ≡ 1: squaring is one to one on it, and each residue appears once "
                             "here.",
                             to, n);
        else
            console::explain("The %zu residues form a group under multiplication modulo %d, of even order, which has "
                             "an element of order 2, here %d: %d^2 ≡ 1 (mod %d), and 1^2 = 1, so squaring merges some "
                             "of them, and some residues do not appear here.",
                             to, n, order_two, order_two, n);
    }
};

} // namespace

void run_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers)
{
    if (!console::explaining()) {
        list_residues_133(p, q, n, squares, fourth_powers, {});
        return;
    }
    narration story(p, q, n);
    list_residues_133(
        p, q, n, squares, fourth_powers,
        {.units = [&story](std::size_t units) { story.units(units); },
         .overflow = [](std::size_t units, std::size_t capacity) { narration::overflow(units, capacity); },
         .residues = [&story](std::span<const int> sorted, int count) { story.residues(sorted, count); },
         .count = [&story](int residues) { story.count(residues); },
         .residue_row = [&story](std::span<const int> row, std::size_t from) { story.residue_row(row, from); },
         .square_row = [&story](std::span<const int> row, std::span<const int> squared, std::size_t from,
                                bool last) { story.square_row(row, squared, from, last); }});
}
