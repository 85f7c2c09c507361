#include "arith/arith.h"

namespace arith {

namespace {

// |x| as an unsigned value; 2^31 for INT_MIN.
unsigned magnitude(int x)
{
    return x < 0 ? 0U - static_cast<unsigned>(x) : static_cast<unsigned>(x);
}

} // namespace

int binary_gcd(int u_in, int v_in)
{
    unsigned u = magnitude(u_in);
    unsigned v = magnitude(v_in);
    // gcd(0, v) = v: halving never makes 0 odd, so the rules below need both >= 1.
    if (u == 0)
        return static_cast<int>(v);
    if (v == 0)
        return static_cast<int>(u);
    unsigned k = 1;
    while (u != v) {
        if (u % 2 == 0 && v % 2 == 0) {
            k *= 2;
            u /= 2;
            v /= 2;
        } else if (u % 2 == 0) {
            u /= 2;
        } else if (v % 2 == 0) {
            v /= 2;
        } else if (u > v) {
            u = (u - v) / 2;
        } else {
            v = (v - u) / 2;
        }
    }
    return static_cast<int>(k * u);
}

} // namespace arith
