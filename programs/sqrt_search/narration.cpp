// What --explain says of sqrt_search's one line: the legend, the search and
// why it is complete, what −1 means, and how many roots there may be.
#include <cstdint>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "sqrt_search.h"

namespace {

// Up to this many candidates the explanation shows every square it tried.
constexpr int SHOWN_SQUARES_MAX = 11;
// Up to this modulus the explanation lists every root among the candidates.
constexpr int LISTED_ROOTS_MODULUS_MAX = 1000;
// A longer list is given as a count alone; the type matches roots.size(), so the comparison mixes
// no signs.
constexpr std::size_t LISTED_ROOTS_MAX = 8;

int square_mod(int i, int m)
{
    // Widening one factor makes the product 64-bit, hence exact for any int i; the remainder is
    // below m and fits an int again.
    return static_cast<int>(std::int64_t{i} * i % m);
}

// "i^2 ≡ r (mod m)", r the remainder of i*i, for i = from .. to, with commas between.
std::string squares_from(int from, int to, int m)
{
    std::string text;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            text += ", ";
        text += explain::congruence(explain::power(i, 2), std::to_string(square_mod(i, m)), m);
    }
    return text;
}

void legend(int a, int m)
{
    console::explain("Legend: the number printed is the least x among the candidates 1 … m − 1 with x^2 ≡ a "
                     "(mod m), here a = %d and m = %d, or −1 when no candidate is one.",
                     a, m);
    console::explain("Words: a is a square modulo m when x^2 ≡ a (mod m) for some x, 0 and numbers sharing a "
                     "factor with m included; x is then a square root of a modulo m.");
    // Leaving out 0 matters for a = 0 alone, since 0^2 leaves 0; found and not_found each treat
    // that case apart.
    console::explain("The search squares 1, 2, 3, … in turn and stops at the first square that leaves a, or after "
                     "the %d candidates; x and x + m have the same square modulo m, so every residue but 0 is tried.",
                     m - 1);
}

// Every root among 1 .. m - 1, for a small m.
void other_roots(int a, int m, int root)
{
    // Modulo a prime, x^2 ≡ a has at most two roots, and found has already named both root and m −
    // root.
    if (arith::is_prime(m)) {
        console::explain("Modulo the prime %d there is no other.", m);
        return;
    }
    if (m > LISTED_ROOTS_MODULUS_MAX) {
        console::explain("%d is not prime, and a square may then have more roots: 1^2 ≡ 3^2 ≡ 5^2 ≡ 7^2 ≡ 1 (mod 8), "
                         "for one.",
                         m);
        return;
    }
    std::vector<int> roots;
    // root is the least one, so no smaller x needs a try. The comparison relies on 0 <= a < m, as
    // square_mod returns a reduced value. For a = 1, m = 8 the scan from 1 collects 1, 3, 5, 7.
    for (int x = root; x < m; ++x)
        if (square_mod(x, m) == a)
            roots.push_back(x);
    // The list holds at least root itself. It has one entry for a = 0, m = 4 (2, its own negative)
    // and two for a = 4, m = 6 (2 and 4).
    if (roots.size() <= 2) {
        console::explain("%d is not prime, yet among 1 … %d %s.", m, m - 1,
                         roots.size() == 1 ? "this root is the only one" : "these two are the only ones");
        return;
    }
    // For a = 0, m = 100 the roots are 10, 20, … 90: nine, so they are counted and not listed.
    if (roots.size() > LISTED_ROOTS_MAX) {
        console::explain("%d is not prime, and %zu of the candidates 1 … %d are square roots of %d.", m, roots.size(),
                         m - 1, a);
        return;
    }
    std::string chain;
    // Each link ends in " ≡ ", the last one too, so the a printed right after the chain closes it.
    for (int x : roots)
        chain += explain::power(x, 2) + " ≡ ";
    console::explain("%d is not prime, and %d has %zu square roots among 1 … %d: %s%d (mod %d).", m, a, roots.size(),
                     m - 1, chain.c_str(), a, m);
}

void found(int a, int m, int root)
{
    console::explain("The first square that leaves %d modulo %d is that of %d: %d^2 ≡ %d (mod %d).", a, m, root, root,
                     a, m);
    // The wording follows the number of smaller candidates: none for root 1, their squares for
    // roots 2 to 4, a bare count beyond. With a = 5, m = 11 the root is 4, and the squares of 1,
    // 2, 3 are shown to leave 1, 4, 9.
    if (root == 2)
        console::explain("The one smaller candidate leaves another remainder: %s.", squares_from(1, 1, m).c_str());
    else if (root > 2 && root <= 4)
        console::explain("The smaller candidates leave other remainders: %s.", squares_from(1, root - 1, m).c_str());
    else if (root > 4)
        console::explain("The %d smaller candidates leave other remainders.", root - 1);
    if (a == 0)
        console::explain("0^2 ≡ 0 (mod %d) as well, but 0 is no candidate.", m);
    // (m − x)^2 = m^2 − 2mx + x^2 ≡ x^2, so a negative is a root as well. The two coincide when m
    // = 2 · root, as for m = 4, root 2.
    if (m - root == root)
        console::explain("Its negative is itself: %d − %d = %d, so it gives no other root.", m, root, root);
    else
        console::explain("Its negative %d − %d = %d is a root too: %d^2 ≡ %d (mod %d).", m, root, m - root, m - root,
                         a, m);
    other_roots(a, m, root);
}

// No candidate from 1 to m - 1 squares to a: the search answers −1.
void not_found(int a, int m)
{
    const int candidates = m - 1;
    if (m <= SHOWN_SQUARES_MAX + 1) {
        // The squares go on two lines, the first taking the extra one of an odd count: 11
        // candidates split into 1 … 6 and 7 … 11.
        const int half = (candidates + 1) / 2;
        console::explain("The search squares every candidate from 1 to %d, and none leaves %d modulo %d:", candidates,
                         a, m);
        if (half < candidates)
            console::explain("%s,", squares_from(1, half, m).c_str());
        // With m = 2 there is one candidate, half equals it, and the first line is skipped;
        // restarting at 1 then puts that square on the closing line.
        const int rest = half < candidates ? half + 1 : 1;
        console::explain("%s.", squares_from(rest, candidates, m).c_str());
    } else {
        console::explain("The search squares all %d − 1 = %d candidates, and none leaves %d modulo %d.", m, candidates,
                         a, m);
    }
    // This happens when no candidate squares to 0, as for m = 6, where 1 … 5 leave 1, 4, 3, 4, 1.
    if (a == 0) {
        console::explain("Yet 0 is a square modulo %d, as 0^2 ≡ 0 (mod %d); the search tries 1 … %d only, so it "
                         "answers −1: no candidate found, not the residue %d − 1.",
                         m, m, m - 1, m);
        return;
    }
    // Here a is not 0, so 0^2 misses it too; with the candidates that covers every residue and
    // proves a is no square.
    console::explain("0^2 = 0 leaves no %d either, so %d is not a square modulo %d; −1 means no candidate found, not "
                     "the residue %d − 1.",
                     a, a, m, m);
    // The symbol is defined for odd m only. A value of −1 proves a non-square, but 1 proves
    // nothing for a composite m: (2/15) = 1, yet 2 is no square modulo 15. In that case nothing is
    // added.
    if (m % 2 != 0 && arith::jacobi(a, m) == -1)
        console::explain("Jacobi's symbol agrees: (%d/%d) = −1, while a square's symbol is 1 or 0.", a, m);
}

} // namespace

void run_sqrt_search(const sqrt_search_instance& instance)
{
    if (!console::explaining()) {
        sqrt_search(instance, nullptr);
        return;
    }
    // The callback runs inside this call, after the result is printed, so capturing instance by
    // reference is enough.
    sqrt_search(instance, [&instance](int root) {
        legend(instance.a, instance.m);
        // Candidates start at 1, so the sign alone tells a root from the −1 of a failed search.
        if (root > 0)
            found(instance.a, instance.m, root);
        else
            not_found(instance.a, instance.m);
    });
}
