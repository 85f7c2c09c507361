/*
 * Computes number-theoretic reference values by trial division, exhaustive search and repeated
 * squaring. The Jacobi symbol and power_product rest on power_mod, and the halving functions rest
 * on power_product.
 */
#include "reference.h"

#include <numeric>
#include <set>

bool is_prime_by_trial_division(int n)
{
    return n >= 2 && least_factor_by_trial_division(n) == n;
}

int least_factor_by_trial_division(int n)
{
    // Dividing keeps d up to the square root without forming d * d: for 35, 5 <= 7 still runs and
    // returns 5.
    for (int d = 2; d <= n / d; ++d)
        if (n % d == 0)
            return d;
    return n;
}

bool is_square_by_search(int a, int m)
{
    for (std::int64_t x = 0; x < m; ++x)
        if (x * x % m == a)
            return true;
    return false;
}

int least_nonsquare_by_search(int p)
{
    int h = 2;
    while (is_square_by_search(h, p))
        ++h;
    return h;
}

int power_mod(std::int64_t a, std::int64_t e, std::int64_t m)
{
    std::int64_t result = 1 % m;
    a %= m;
    if (a < 0)
        a += m;
    for (; e > 0; e /= 2, a = a * a % m)
        if (e % 2 == 1)
            result = result * a % m;
    return static_cast<int>(result);
}

int jacobi_by_factors(int a, int b)
{
    int symbol = 1;
    for (int p = 3, rest = b; rest > 1; p += 2)
        for (; rest % p == 0; rest /= p) {
            // Euler's criterion: p - 1 stands for -1, and 0 makes the symbol 0. Smaller factors
            // are already divided out, so p is prime here; b must be odd and positive.
            const int euler = power_mod(a, (p - 1) / 2, p);
            symbol *= euler == p - 1 ? -1 : euler;
        }
    return symbol;
}

int units_by_count(int n)
{
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (std::gcd(i, n) == 1)
            ++count;
    return count;
}

std::vector<int> squares_of_units(int n)
{
    std::set<int> squares;
    for (std::int64_t x = 1; x < n; ++x)
        if (std::gcd(x, static_cast<std::int64_t>(n)) == 1)
            squares.insert(static_cast<int>(x * x % n));
    return {squares.begin(), squares.end()};
}

int power_product(int a, int e1, int h, int e2, int m)
{
    return static_cast<int>(static_cast<std::int64_t>(power_mod(a, e1, m)) * power_mod(h, e2, m) % m);
}

halving_trace halving_by_powers(int a, int h, int p)
{
    const int half = (p - 1) / 2;
    halving_trace trace{{{half, p - 1}}, 0};
    while (trace.steps.back().exp1 % 2 == 0) {
        const int exp1 = trace.steps.back().exp1 / 2;
        int exp2 = trace.steps.back().exp2 / 2;
        // Each pair keeps a^exp1 * h^exp2 = 1. Halving both may leave -1 instead; adding half
        // multiplies by h^half = -1, h being a non-residue.
        if (power_product(a, exp1, h, exp2, p) != 1)
            exp2 += half;
        trace.steps.push_back({exp1, exp2});
    }
    const halving_step last = trace.steps.back();
    // With exp1 odd and exp2 even, squaring this gives a * 1. For a = 3, h = 2, p = 13, the pairs
    // (6, 12), (3, 12) give 9 * 12 = 4 mod 13, and 16 = 3.
    trace.root = power_product(a, (last.exp1 + 1) / 2, h, last.exp2 / 2, p);
    return trace;
}

std::vector<long long> halving_line_figures(int a, int h, int p, const halving_trace& trace)
{
    std::vector<long long> figures;
    for (const halving_step& step : trace.steps)
        figures.insert(figures.end(),
                       {step.exp1, step.exp2, a, step.exp1, h, step.exp2, power_product(a, step.exp1, h, step.exp2, p)});
    return figures;
}
