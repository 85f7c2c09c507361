#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sqrt_mod.h"
#include "text.h"

namespace {

using figures = std::vector<long long>;

long long power_mod(long long b, long long e, long long m)
{
    long long r = 1 % m;
    for (b %= m; e > 0; e /= 2, b = b * b % m)
        if (e % 2 == 1)
            r = r * b % m;
    return r;
}

// Every x in [from, m), by step, with x^2 ≡ a (mod m), by search.
figures roots_by_search(long long a, long long m, long long from = 0, long long by = 1)
{
    figures found;
    for (long long x = from; x < m; x += by)
        if (x * x % m == a % m)
            found.push_back(x);
    return found;
}

void append(figures& to, const figures& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The passes of Tonelli-Shanks for c modulo p with the non-residue h, each
// {j, z, w, v}: p − 1 = 2^j q, z = h^q, w = c^q, v = c^((q+1)/2); then with
// 2^i the order of w and b = z^(2^(j−i−1)), the next is {i, b^2, w b^2, v b}.
std::vector<figures> passes(long long c, long long p, long long h)
{
    long long j = 0;
    long long q = p - 1;
    for (; q % 2 == 0; q /= 2)
        ++j;
    std::vector<figures> all = {{j, power_mod(h, q, p), power_mod(c, q, p), power_mod(c, (q + 1) / 2, p)}};
    while (all.back()[2] != 1 && all.size() < 40) {
        const figures last = all.back();
        long long i = 0;
        while (power_mod(last[2], 1LL << i, p) != 1)
            ++i;
        const long long b = power_mod(last[1], 1LL << (last[0] - i - 1), p);
        all.push_back({i, b * b % p, last[2] * b % p * b % p, last[3] * b % p});
    }
    return all;
}

// The figures of the compiled-in transcript, x^2 ≡ 1913 modulo 93296 =
// 2^4 · 7^3 · 17, each found apart: the factors by division, the roots
// modulo each prime power and modulo n by search, the odd roots modulo 2^3
// and 2^4 by search, the Legendre symbols by Euler's criterion, the root
// modulo 7 by the power a^((7+1)/4) and its lifts as roots modulo 7^2 and
// 7^3 congruent to it, the passes of Tonelli-Shanks by the reference above.
TEST(SqrtModExpectedFile, HoldsTheFiguresOfTheRun)
{
    const long long a = 1913;
    const long long n = 93296;
    ASSERT_EQ(n, 16 * 343 * 17);
    figures want = {2, a, n, n, 2, 4, 7, 3, 17};

    // 2^4: the odd roots modulo 8 and 16.
    append(want, {2, 4, 16, a % 16, 2, 3});
    append(want, roots_by_search(a, 8, 1, 2));
    append(want, {2, 4});
    append(want, roots_by_search(a, 16, 1, 2));
    append(want, {static_cast<long long>(roots_by_search(a, 16).size()), 2, 4});
    append(want, roots_by_search(a, 16));

    // 7^3: (c/7) by Euler, the root c^2 modulo 7 and its negative, lifted.
    const long long c7 = a % 343;
    ASSERT_EQ(power_mod(c7 % 7, 3, 7), 1);
    const long long r = power_mod(c7 % 7, 2, 7);
    append(want, {7, 3, 343, c7, c7 % 7, 7, 1, 7, 3, 4, c7 % 7, 7, 1, 4, r, 7, r, 7 - r});
    long long first = r;
    long long second = 7 - r;
    for (long long i = 2, P = 49; i <= 3; ++i, P *= 7) {
        // The one root modulo P congruent to each root modulo P / 7.
        const figures lifts_first = roots_by_search(c7, P, first, P / 7);
        const figures lifts_second = roots_by_search(c7, P, second, P / 7);
        ASSERT_EQ(lifts_first.size(), 1U);
        ASSERT_EQ(lifts_second.size(), 1U);
        first = lifts_first[0];
        second = lifts_second[0];
        append(want, {7, i, first, second});
    }
    append(want, {2, 7, 3});
    append(want, roots_by_search(a, 343));

    // 17: (9/17) by Euler, the least non-residue 3, the passes.
    const long long c17 = a % 17;
    ASSERT_EQ(power_mod(c17, 8, 17), 1);
    long long h = 2;
    while (power_mod(h, 8, 17) != 16)
        ++h;
    append(want, {17, c17, c17, 17, 1, h, 4, 1});
    const std::vector<figures> run = passes(c17, 17, h);
    for (const figures& pass : run)
        append(want, pass);
    const long long v = run.back()[3];
    append(want, {17, v, 17 - v, 2, 17});
    append(want, roots_by_search(a, 17));

    const figures all = roots_by_search(a, n);
    append(want, {static_cast<long long>(roots_by_search(a, 16).size()), 2, 2, static_cast<long long>(all.size())});
    append(want, {a, n, static_cast<long long>(all.size())});
    append(want, all);
    EXPECT_EQ(all.size(), 16U);
    EXPECT_EQ(figures_of(expected_transcript("sqrt_mod")), want);
}

} // namespace
