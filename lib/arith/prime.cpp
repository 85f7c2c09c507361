#include "arith.h"

int is_odd_prime(int n)
{
    if (n < 3 || n % 2 == 0)
        return 0;
    // d <= n / d is d^2 <= n without forming d^2.
    for (int d = 3; d <= n / d; d += 2)
        if (n % d == 0)
            return 0;
    return 1;
}
