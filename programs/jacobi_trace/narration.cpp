// What --explain says of jacobi_trace: the reading of its lines and the rules
// once, then each step with its own numbers, the last pair and what the
// symbol tells of a modulo b.
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "jacobi_trace.h"

namespace {

using explain::number;
using explain::text;

// "(x/y)".
std::string symbol(long long x, int y)
{
    // The strings that number() returns live until the end of the full expression, so the c_str()
    // pointers stay valid while text() formats them.
    return text("(%s/%d)", number(x).c_str(), y);
}

// "(x/y)" times the sign s, as a claim writes it: "(x/y)" or "−(x/y)".
std::string signed_symbol(int s, int x, int y)
{
    // The sign stands in front of the whole symbol, not on the numerator: s = -1 with 22 and 35
    // gives "−(22/35)".
    return s < 0 ? "\u2212" + symbol(x, y) : symbol(x, y);
}

// The narration of one run: the instance and the pair the next step starts from.
struct narration {
    int a, b;
    // Declared before numerator, which is initialised from it: members are set in order of
    // declaration, so swapping the two would read an unset value.
    int reduced;     // a mod b, the first numerator
    int numerator;   // the pair left so far, and its sign
    int denominator;
    // Stays 1 when no step is reported.
    int sign = 1;
    // Set by the first step; legend() and last_pair() choose their wording by it.
    bool stepped = false;

    // C++ gives a remainder the sign of the dividend, so b is added and the remainder taken again:
    // -3 and 7 give -3, then 4, then 4. The sum is made in 64 bits because b can be as large as
    // INT_MAX.
    narration(int a_, int b_)
        : a(a_), b(b_), reduced(static_cast<int>(((a_ % b_) + static_cast<long long>(b_)) % b_)),
          numerator(reduced), denominator(b_)
    {
    }

    // How to read the lines, on the first of them.
    void legend() const
    {
        // Names the user's own a, even when it is negative or not below b; the reduced numerator
        // is introduced at the end.
        const std::string whole = symbol(a, b);
        if (stepped)
            console::explain("How to read the lines: each line \"s (x y)\" is one step of the reduction, where s, 1 or "
                             "−1, is the sign so far and x < y the pair left, so that %s = s · (x/y); the last line "
                             "\"%s : v\" gives the Jacobi symbol v, which is 1, −1 or 0.",
                             whole.c_str(), whole.c_str());
        else
            console::explain("How to read the line: \"%s : v\" gives the Jacobi symbol v, which is 1, −1 or 0; no "
                             "step of the reduction was needed.",
                             whole.c_str());
        console::explain("The words: x is a square modulo m when y^2 ≡ x (mod m) for some y; a unit when gcd(x, m) = "
                         "1; a quadratic residue when it is a unit and a square, a non-residue when a unit and no "
                         "square. Modulo a prime the symbol tells which: 1 for a quadratic residue, −1 for a "
                         "non-residue, 0 for no unit.");
        // Holds when a is negative or at least b: 200 over 127 is announced as 73 over 127, while
        // 70 over 127 needs no such line.
        if (reduced != a)
            console::explain("The symbol depends on the numerator modulo the denominator only: %s ≡ %d (mod %d), so "
                             "%s = %s.",
                             number(a).c_str(), reduced, b, whole.c_str(), symbol(reduced, b).c_str());
    }

    // The rules, once, on the first step.
    static void rules()
    {
        console::explain("The rules: factors 2 come out of the numerator one by one, (2x/y) = (2/y)(x/y), "
                         "where (2/y) = 1 when y leaves 1 or 7 modulo 8, and −1 when it leaves 3 or 5. Reciprocity "
                         "for an odd pair x, y ≥ 3: (x/y) = (y/x), except when both leave 3 modulo 4, where "
                         "(x/y) = −(y/x). Then y is reduced modulo x.");
        // With 70 over 127 the odd part is 35 and 127 mod 35 = 22, giving (22, 35); then 11 and 35
        // mod 11 = 2 give (2, 11), a power of 2, where it stops.
        console::explain("Why it ends: the new pair is (y mod x', x') with x' the odd part of x, and x' < y, so the "
                         "denominators fall at every step; the reduction stops at a numerator 1, as (1/y) = 1, at a "
                         "power of 2, by the rule of 2, or at 0 when the pair shares a factor, where the symbol is 0.");
    }

    void step(const arith::jacobi_step& s)
    {
        // Read before the flag is set, and the flag is set before legend() runs, since legend()
        // must already see a run with steps to describe the step lines.
        const bool first = !stepped;
        stepped = true;
        if (first) {
            legend();
            rules();
        }
        const int x = s.numerator;
        const int y = s.denominator;
        std::string twos;
        // For 70 over 127 this gives 70 = 2 · 35 and 127 ≡ 7 (mod 8), so (2/127) = 1 and the sign
        // stays 1.
        if (s.twos == 0)
            twos = text("%d is odd: no factor 2.", x);
        else {
            const std::string factor = s.twos == 1 ? "2" : text("2^%d", s.twos);
            const std::string power = s.twos == 1 ? "(2/" + std::to_string(y) + ")"
                                                  : text("(2/%d)^%d", y, s.twos);
            // This separate call of arith::jacobi gets no callback, so it adds no line to the
            // trace.
            twos = text("%d = %s · %d and %d ≡ %d (mod 8): %s = %s · %s with (2/%d) = %s, the sign %s %s.", x,
                        factor.c_str(), s.odd, y, y % 8, symbol(x, y).c_str(), power.c_str(),
                        symbol(s.odd, y).c_str(), y, number(arith::jacobi(2, y)).c_str(),
                        s.sign_twos == s.sign_before ? "stays" : "becomes", number(s.sign_twos).c_str());
        }
        // Both numbers are odd here, so each leaves 1 or 3 modulo 4. 35 and 127 both leave 3, and
        // the sign turns to -1.
        const bool flips = s.odd % 4 == 3 && y % 4 == 3;
        // Without a flip at least one of the two leaves 1 modulo 4, and that one is named: the odd
        // part if it does, otherwise y. For 3 and 5 the sentence names 5.
        const std::string reciprocity =
            flips ? text("%d ≡ 3 (mod 4) and %d ≡ 3 (mod 4): %s = −%s, the sign becomes %s.", s.odd, y,
                         symbol(s.odd, y).c_str(), symbol(y, s.odd).c_str(), number(s.sign).c_str())
                  : text("%d ≡ 1 (mod 4): %s = %s, the sign stays %s.", s.odd % 4 == 1 ? s.odd : y,
                         symbol(s.odd, y).c_str(), symbol(y, s.odd).c_str(), number(s.sign).c_str());
        std::string reduction;
        // A zero remainder means the odd part divides y, and it divides x as well. Otherwise the
        // quotient and remainder are written out, as in 127 = 3 · 35 + 22.
        if (s.a == 0)
            reduction = text("%d = %d · %d + 0: %d divides both %d and %d, so %s = 0 and the symbol is 0.", y,
                             y / s.odd, s.odd, s.odd, y, x, symbol(0, s.odd).c_str());
        else
            reduction = text("%d = %d · %d + %d: %s = %s, so %s = %s.", y, y / s.odd, s.odd, s.a,
                             symbol(y, s.odd).c_str(), symbol(s.a, s.odd).c_str(), symbol(a, b).c_str(),
                             signed_symbol(s.sign, s.a, s.b).c_str());
        console::explain("%s %s %s", twos.c_str(), reciprocity.c_str(), reduction.c_str());
        // The final pair is never reported as a step of its own, so last_pair() depends on these
        // copies.
        numerator = s.a;
        denominator = s.b;
        sign = s.sign;
    }

    // The last pair, which no step follows: 0, 1 or a power of 2.
    void last_pair(int value) const
    {
        const std::string whole = symbol(a, b);
        // Without a step nothing has printed the legend yet. That happens when a mod b is already
        // 0, 1 or a power of 2.
        if (!stepped)
            legend();
        if (numerator == 0 && !stepped) {
            console::explain("%d ≡ 0 (mod %d): %d divides the numerator, so %s = 0.", reduced, b, b, whole.c_str());
            return;
        }
        // For 6 over 9 the odd part is 3 and 9 mod 3 = 0, which leaves the pair (0, 3), and 3 is
        // the gcd.
        if (numerator == 0) {
            // The reduction keeps the common factors: the last denominator is gcd(a, b).
            console::explain("%s ≡ 0 (mod %d) and %d ≡ 0 (mod %d): a shared factor, so %s = 0.", number(a).c_str(),
                             denominator, b, denominator, whole.c_str());
            return;
        }
        if (numerator == 1 && !stepped) {
            console::explain("(1/%d) = 1, as 1 = 1^2 is a square.", denominator);
            return;
        }
        // For 3 over 7 both leave 3 modulo 4, so the sign becomes -1, and 7 mod 3 = 1 leaves (1,
        // 3): the symbol is -1.
        if (numerator == 1) {
            console::explain("(1/%d) = 1, as 1 = 1^2 is a square, so the symbol is the sign so far: %s = %s.",
                             denominator, whole.c_str(), number(value).c_str());
            return;
        }
        // t is the exponent of the power of 2. A numerator of 0 would keep this loop running
        // forever, so the returns above must come first.
        int t = 0;
        for (int x = numerator; x % 2 == 0; x /= 2)
            ++t;
        const int two = arith::jacobi(2, denominator);
        // rules() is printed only from step(), so a run without steps has to state the rule of 2
        // here.
        const std::string rule = stepped ? "" : text(" (2/y) is 1 when y leaves 1 or 7 modulo 8, −1 when it leaves 3 "
                                                     "or 5, and (2x/y) = (2/y)(x/y).");
        const std::string power = t == 1 ? text("(2/%d)", denominator) : text("(2/%d)^%d", denominator, t);
        // Only the parity of t matters, as the square of ±1 is 1: (8/11) = (2/11)^3 = -1, whereas
        // (4/11) = 1. With t = 1 the sentence already ends on that value.
        const std::string power_value =
            t == 1 ? "" : text(" and %s = %s = %s", symbol(numerator, denominator).c_str(), power.c_str(),
                               number(t % 2 == 1 ? two : 1).c_str());
        console::explain("By the rule of 2:%s %d ≡ %d (mod 8), so (2/%d) = %s%s.", rule.c_str(), denominator,
                         denominator % 8, denominator, number(two).c_str(), power_value.c_str());
        // For 70 over 127 the sign so far is -1 and (2/11) = -1, so the symbol is 1.
        if (stepped)
            console::explain("The sign so far, %s, times %s: %s = %s.", number(sign).c_str(),
                             number(t % 2 == 1 ? two : 1).c_str(), whole.c_str(), number(value).c_str());
    }

    // What the symbol tells of a modulo b.
    void meaning(int value) const
    {
        // The cases run from the most conclusive to the least, and each relies on the earlier ones
        // having returned: past the zero case a is a unit modulo b.
        const std::string a_text = number(a);
        if (value == 0) {
            console::explain("The symbol 0 means that %s and %d share a factor: %s is no unit modulo %d.",
                             a_text.c_str(), b, a_text.c_str(), b);
            return;
        }
        // A numerator that is a square, once reduced, is one modulo b whatever the symbol says.
        int root = 0;
        // Finds the integer part of the square root, 4 for 22. The product is 64-bit because root
        // + 1 can reach 46341, whose square passes the int range.
        while (static_cast<long long>(root + 1) * (root + 1) <= reduced)
            ++root;
        if (root * root == reduced) {
            const std::string reduction = reduced == a ? "" : text("%s ≡ %d (mod %d) and ", a_text.c_str(), reduced, b);
            console::explain("%s%d = %d^2 is a square; the symbol is not 0, so %s is a unit modulo %d: a quadratic "
                             "residue modulo %d.",
                             reduction.c_str(), reduced, root, a_text.c_str(), b, b);
            return;
        }
        if (arith::is_prime(b)) {
            console::explain("%d is prime, so this is Legendre's symbol: %s is %s modulo %d (a unit that is %s "
                             "square).",
                             b, a_text.c_str(), value == 1 ? "a quadratic residue" : "a non-residue", b,
                             value == 1 ? "a" : "no");
            return;
        }
        // b is odd and composite here, so p is at least 3. The loop leaves in rest the part of b
        // prime to p: 45 gives p = 3, k = 2, rest = 5, and rest is 1 exactly when b is a power of
        // p.
        const int p = arith::smallest_prime_factor(b);
        int k = 0;
        int rest = b;
        while (rest % p == 0) {
            rest /= p;
            ++k;
        }
        // A square modulo b would be a square modulo each q, so one factor of -1 settles it:
        // (7/15) = (7/3)(7/5) = 1 · (-1).
        if (value == -1) {
            console::explain("%d = %d · %d is composite, and its symbol is the product of (%s/q) over its prime "
                             "factors q: one of them is −1, so %s is no square modulo that q, hence a non-residue "
                             "modulo %d.",
                             b, p, b / p, a_text.c_str(), a_text.c_str(), b);
            return;
        }
        // An odd power keeps the sign of (a/p): (7/27) = (7/3)^3 = 1, and 13^2 = 169 ≡ 7 (mod 27).
        // An even power loses it: (2/9) = 1, though 2 is no square modulo 3.
        if (rest == 1 && k % 2 == 1)
            console::explain("%d = %d^%d, so %s = %s^%d = %s = 1: %s is a quadratic residue modulo %d, and so modulo "
                             "%d, as a root lifts from %d to its powers.",
                             b, p, k, symbol(a, b).c_str(), symbol(a, p).c_str(), k, symbol(a, p).c_str(),
                             a_text.c_str(), p, b, p);
        else if (rest == 1)
            console::explain("%d = %d^%d, an even power: %s = %s^%d = 1 for every unit, so the symbol 1 does not tell "
                             "whether %s is a square modulo %d.",
                             b, p, k, symbol(a, b).c_str(), symbol(a, p).c_str(), k, a_text.c_str(), b);
        else
            console::explain("%d = %d · %d is composite: its symbol is the product of (%s/q) over its prime factors "
                             "q, and two −1 give 1 as well, so the symbol 1 does not tell whether %s is a square "
                             "modulo %d.",
                             b, p, b / p, a_text.c_str(), a_text.c_str(), b);
    }
};

} // namespace

// Both ways of running go through trace_jacobi, so the trace lines are the same with and without
// explanations; only the callbacks differ.
void run_jacobi_trace(const jacobi_trace_instance& instance)
{
    if (!console::explaining()) {
        trace_jacobi(instance, {});
        return;
    }
    // Lives on this stack frame and is captured by reference, which holds because trace_jacobi
    // calls both callbacks before it returns.
    narration story(instance.a, instance.b);
    trace_jacobi(instance, {.step = [&story](const arith::jacobi_step& s) { story.step(s); },
                            .symbol = [&story](int value) {
                                // last_pair() goes first: it finishes the computation, and in a
                                // run without steps it also prints the legend, which defines the
                                // words meaning() uses.
                                story.last_pair(value);
                                story.meaning(value);
                            }});
}
