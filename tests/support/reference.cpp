#include "reference.h"

#include <numeric>

bool is_prime_by_trial_division(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d <= n / d; ++d)
        if (n % d == 0)
            return false;
    return true;
}

bool is_square_by_search(int a, int m)
{
    for (int x = 0; x < m; ++x)
        if (x * x % m == a)
            return true;
    return false;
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
