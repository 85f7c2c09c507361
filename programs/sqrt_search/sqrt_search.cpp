#include "sqrt_search.h"

#include <cstdint>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

// Up to this many candidates the explanation shows every square it tried.
constexpr int SHOWN_SQUARES_MAX = 11;

// "i^2 ≡ r (mod m)", r the remainder of i*i, for i = from .. to, with commas between.
std::string squares_from(int from, int to, int m)
{
    std::string text;
    for (int i = from; i <= to; ++i) {
        const std::int64_t square = std::int64_t{i} * i % m;
        text += (i > from ? ", " : "") + explain::congruence(explain::power(i, 2), std::to_string(square), m);
    }
    return text;
}

// Why root is the least of the candidates 1 .. m - 1 whose square leaves a.
void explain_root(int a, int m, int root)
{
    console::explain("Trying 1, 2, 3, … in turn, the first square that leaves %d modulo %d is that of %d: "
                     "%d^2 ≡ %d (mod %d).",
                     a, m, root, root, a, m);
    if (root == 2)
        console::explain("The one smaller candidate leaves another remainder: %s.", squares_from(1, 1, m).c_str());
    else if (root > 2 && root <= 4)
        console::explain("The smaller candidates leave other remainders: %s.", squares_from(1, root - 1, m).c_str());
    else if (root > 4)
        console::explain("The %d smaller candidates leave other remainders.", root - 1);
    // m - root is a root as well, and not a smaller one, root being the least.
    console::explain("Its negative %d − %d is a root too: (%d − %d)^2 ≡ %d (mod %d).", m, root, m, root, a, m);
}

// Why no candidate from 1 to m - 1 squares to a: the search answers -1.
void explain_no_root(int a, int m)
{
    const int candidates = m - 1;
    if (candidates < 1) {
        console::explain("A modulus below 2 leaves no candidate, so the search answers −1.");
        return;
    }
    if (m <= SHOWN_SQUARES_MAX + 1) {
        const int half = (candidates + 1) / 2;
        console::explain("The search squares every candidate from 1 to %d, and none leaves %d modulo %d:", candidates,
                         a, m);
        if (half < candidates)
            console::explain("%s,", squares_from(1, half, m).c_str());
        const int rest = half < candidates ? half + 1 : 1;
        console::explain("%s; so it answers −1.", squares_from(rest, candidates, m).c_str());
        return;
    }
    console::explain("The search squares all %d − 1 = %d candidates, and none leaves %d modulo %d, so it answers −1.",
                     m, candidates, a, m);
    if (a == 0)
        console::explain("0 is the square of 0 alone here, and 0 is no candidate: 0^2 ≡ 0 (mod %d).", m);
    else if (m % 2 != 0 && arith::jacobi(a, m) == -1)
        console::explain("A Jacobi symbol −1 rules out every root: (%d/%d) = −1.", a, m);
}

} // namespace

void run_sqrt_search(const sqrt_search_instance& instance)
{
    const int root = arith::smallest_square_root(instance.a, instance.m);
    console::print("  %d ", root);
    if (console::explaining()) {
        if (root > 0)
            explain_root(instance.a, instance.m, root);
        else
            explain_no_root(instance.a, instance.m);
    }
}
