#include "sqrt_pow2.h"

#include <limits>
#include <string>

#include "console/transcript.h"
#include "explain/explain.h"

namespace {

// Why the run starts from the root 1 modulo 8 and lists four roots a line.
void explain_equation(int number, int last)
{
    const std::string a = explain::number(number);
    const int eighth = (number % 8 + 8) % 8;
    if (eighth != 1) {
        console::explain("An odd square is 1 modulo 8, but %s ≡ %d (mod 8): no odd number squares to %s, and every "
                         "check below fails.",
                         a.c_str(), eighth, a.c_str());
        return;
    }
    const std::string moduli = last < 4    ? "no power from 2^4 to 2^" + std::to_string(last)
                               : last == 4 ? "2^4"
                               : last == 5 ? "2^4 and 2^5"
                                           : "2^4, 2^5, …, 2^" + std::to_string(last);
    console::explain("Like every odd square, %s ≡ 1 (mod 8), so 1 is a root modulo 8: 1^2 ≡ %s (mod 8); it is lifted "
                     "to %s.",
                     a.c_str(), a.c_str(), moduli.c_str());
    // A negative number has 2-adic roots all the same: its remainders are squares.
    const std::string negative = number < 0 ? "; only the remainders of " + a + " count" : "";
    console::explain("Odd numbers with the same square modulo 2^k, k ≥ 3, differ by a multiple of 2^(k−1) or add up "
                     "to one:\nfour roots, x, x + 2^(k−1), 2^(k−1) − x and 2^k − x, with x the kept root, odd and "
                     "below 2^(k−1)%s.",
                     negative.c_str());
}

// "r^2 ≡ s (mod 2^k)" with s the number itself when r is a root, r*r mod M otherwise.
std::string square_claim(int r, int c, int k, int M, const std::string& a)
{
    const int square = r * r % M;
    return std::to_string(r) + "^2 ≡ " + (square == c ? a : std::to_string(square)) + " (mod 2^" + std::to_string(k) +
           ")";
}

// The lift of the root previous, right modulo m = 2^(k-1), to x modulo 2^k,
// then the four roots x, x + m, m - x, 2m - x and their checks.
void explain_lift(int number, int k, int previous, int x, int m, int c)
{
    const int M = 2 * m;
    const std::string a = explain::number(number);
    const int previous_square = previous * previous % M;
    if (previous_square % m != c % m) {
        console::explain("Lift to 2^%d: %d is no root modulo 2^%d, as %s is not 1 modulo 8, and no lift can mend "
                         "that: %d^2 ≡ %d (mod 2^%d).",
                         k, previous, k - 1, a.c_str(), previous, previous_square % m, k - 1);
    } else if (x == previous) {
        console::explain("Lift to 2^%d: the root %d modulo 2^%d is a root modulo 2^%d as well, so it is kept.", k,
                         previous, k - 1, k);
    } else {
        console::explain("Lift to 2^%d: the root %d modulo 2^%d is off by 2^%d, %d^2 ≡ %s + 2^%d (mod 2^%d).", k,
                         previous, k - 1, k - 1, previous, a.c_str(), k - 1, k);
        console::explain("Adding 2^%d to an odd root adds 2^%d to its square, (%d + 2^%d)^2 ≡ %d^2 + 2^%d (mod 2^%d): "
                         "the root %d.",
                         k - 2, k - 1, previous, k - 2, previous, k - 1, k, x);
    }
    const std::string claims = square_claim(x, c, k, M, a) + ", " + square_claim(x + m, c, k, M, a) + ", " +
                               square_claim(m - x, c, k, M, a) + ", " + square_claim(M - x, c, k, M, a);
    const bool all_roots = x * x % M == c && (x + m) * (x + m) % M == c && (m - x) * (m - x) % M == c &&
                           (M - x) * (M - x) % M == c;
    if (all_roots)
        console::explain("Its four roots ±%d, ±%d + 2^%d: %s.", x, x, k - 1, claims.c_str());
    else
        console::explain("The four candidates ±%d and ±%d + 2^%d fail their checks (FAUX): %s.", x, x, k - 1,
                         claims.c_str());
}

// The root r fails its check unless r^2 = c mod M.
void check(int r, int c, int M)
{
    if (r * r % M != c)
        console::print("FAUX");
}

} // namespace

void run_sqrt_pow2(const sqrt_pow2_instance& instance)
{
    const int number = instance.a;
    const int last = instance.k;
    console::print("\n EQUATION  X^2 = %d  modulo 2^%d\n", number, last);
    if (console::explaining())
        explain_equation(number, last);
    // x odd, 0 < x < m, x^2 = number mod m.
    int x = 1;
    int m = 8;
    for (int k = 4; k <= last; ++k) {
        const int M = 2 * m;
        const int c = (number % M + M) % M;
        // c - x^2 is a multiple of m; its parity decides whether x^2 = c mod 2m.
        // q is negative once x^2 exceeds c, and judged by its parity all the same.
        const int q = (c - x * x) / m;
        const int previous = x;
        if (q % 2 != 0) {
            // (x + m/2)^2 = x^2 + m mod 2m for odd x and m >= 8.
            x += m / 2;
            console::print("\n\n modulo 2^%d :  solutions : %d %d", k, x, x + m);
        } else {
            console::print("\n\n modulo 2^%d : solutions : %d  %d", k, x, x + m);
        }
        console::print(" %d %d", m - x, 2 * m - x);
        check(2 * m - x, c, M);
        check(x, c, M);
        check(x + m, c, M);
        check(m - x, c, M);
        if (console::explaining())
            explain_lift(number, k, previous, x, m, c);
        m = M;
    }
}
