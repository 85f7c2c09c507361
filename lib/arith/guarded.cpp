// Modular arithmetic for moduli up to 65535, where the product of two residues
// can pass 2^31 - 1: each square or product is either small enough, halved
// before it is formed, or formed exactly in 64 bits.
#include "arith.h"

#include <cstdint>

namespace {

// Below this bound a square fits: 39999^2 = 1599920001.
constexpr int small_factor = 39999;

// x*y formed exactly in 64 bits, then reduced by repeated subtraction like
// every other product here: up to c - 1 subtractions.
int exact_product_mod(int x, int y, int c)
{
    std::int64_t t = std::int64_t{x} * y;
    while (t >= c)
        t -= c;
    return static_cast<int>(t);
}

// a^2 mod c for a base up to 65535, in one of three forms.
int square_guarded(int a, int c)
{
    if (a <= small_factor)
        return reduce_by_subtraction(a * a, c);
    if (a % 2 == 0) {
        // (a/2) * a = 2 (a/2)^2; then a^2 = 4 (a/2)^2.
        int t = (a / 2) * a / 2;
        t = reduce_by_subtraction(t, c);
        return reduce_by_subtraction(4 * t, c);
    }
    // a^2 = 4 ((a-1)/2)^2 + 2a - 1.
    int t = ((a - 1) / 2) * (a - 1) / 2;
    t = reduce_by_subtraction(t, c);
    return reduce_by_subtraction(2 * a + 4 * t - 1, c);
}

} // namespace

int mod_pow_guarded(int a, int b, int c)
{
    int result = 1;
    if (b <= 0)
        return 1;
    while (b > 0) {
        if (b % 2 == 1)
            result = exact_product_mod(result, a, c);
        a = square_guarded(a, c);
        b /= 2;
    }
    return result;
}

int euler_criterion_guarded(int a, int p)
{
    return mod_pow_guarded(a, (p - 1) / 2, p) == 1 ? 1 : -1;
}

int mod_mul_guarded(int x, int y, int p)
{
    if (x <= small_factor && y <= small_factor)
        return x * y % p;
    if (x % 2 == 0 && y % 2 == 0) {
        // (x/2) * y = 2 (x/2)(y/2); then x*y = 4 (x/2)(y/2).
        int t = (x / 2) * y / 2;
        t = reduce_by_subtraction(t, p);
        return reduce_by_subtraction(4 * t, p);
    }
    return exact_product_mod(x, y, p);
}
