/*
 * Powers and the quadratic-residue tests built on them, in plain int arithmetic: a product is
 * formed in full before it is reduced, so the operands must already be small enough.
 */
#include "arith.h"

int mod_pow(int a, int b, int c)
{
    int result = 1;
    if (b <= 0)
        return 1;
    while (b > 0) {
        if (b % 2 == 1)
            result = reduce_by_subtraction(result * a, c);
        // Squared on every pass, the last one included.
        a = reduce_by_subtraction(a * a, c);
        b /= 2;
    }
    return result;
}

int euler_criterion(int a, int p)
{
    return mod_pow(a, (p - 1) / 2, p) == 1 ? 1 : -1;
}

int least_nonresidue(int p, int (*criterion)(int a, int p))
{
    int h = 2;
    // For p = 7, 2^3 = 1 lets h = 2 pass and 3^3 = 6 stops the search at 3.
    while (criterion(h, p) == 1)
        ++h;
    return h;
}

int int_pow(int a, int n)
{
    if (n == 0)
        return 1;
    int result = a;
    for (int count = 2; count <= n; ++count)
        result *= a;
    return result;
}
