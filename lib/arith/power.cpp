// Modular powers. The plain forms multiply within 32 bits (moduli up to
// 46341); the guarded ones serve moduli up to 65535, where the product of two
// residues can pass 2^31 - 1: each square or product is either small enough,
// halved before it is formed, or formed exactly in 64 bits.
#include <cstdint>

#include "arith/arith.h"

namespace arith {

namespace {

// a^b mod c by right-to-left square-and-multiply, the base squared on every
// pass, the last one included; 1 when b <= 0. multiply(x, y, c) and
// square(x, c) are the product's two forms.
template <class Multiply, class Square>
int square_and_multiply(int a, int b, int c, Multiply multiply, Square square)
{
    int result = 1;
    if (b <= 0)
        return 1;
    while (b > 0) {
        if (b % 2 == 1)
            result = multiply(result, a, c);
        a = square(a, c);
        b /= 2;
    }
    return result;
}

int plain_product(int x, int y, int c)
{
    return reduce_by_subtraction(x * y, c);
}

int plain_square(int x, int c)
{
    return reduce_by_subtraction(x * x, c);
}

// Below this bound a square fits: 39999^2 = 1599920001.
constexpr int SMALL_FACTOR_MAX = 39999;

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
    if (a <= SMALL_FACTOR_MAX)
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

int mod_pow(int a, int b, int c)
{
    return square_and_multiply(a, b, c, plain_product, plain_square);
}

int mod_pow_guarded(int a, int b, int c)
{
    return square_and_multiply(a, b, c, exact_product_mod, square_guarded);
}

int euler_criterion(int a, int p)
{
    return mod_pow(a, (p - 1) / 2, p) == 1 ? 1 : -1;
}

int euler_criterion_guarded(int a, int p)
{
    return mod_pow_guarded(a, (p - 1) / 2, p) == 1 ? 1 : -1;
}

int least_nonresidue(int p, int (*criterion)(int a, int p))
{
    int h = 2;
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

int mod_mul_guarded(int x, int y, int p)
{
    if (x <= SMALL_FACTOR_MAX && y <= SMALL_FACTOR_MAX)
        return x * y % p;
    if (x % 2 == 0 && y % 2 == 0) {
        // (x/2) * y = 2 (x/2)(y/2); then x*y = 4 (x/2)(y/2).
        int t = (x / 2) * y / 2;
        t = reduce_by_subtraction(t, p);
        return reduce_by_subtraction(4 * t, p);
    }
    return exact_product_mod(x, y, p);
}

} // namespace arith
