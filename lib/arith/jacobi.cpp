// The Jacobi symbol by reciprocity: factors 2 by the supplementary law
// (2/b) = -1 exactly when b = 3 or 5 mod 8, odd pairs by (a/b)(b/a) = -1
// exactly when both are 3 mod 4, and (b/a) = (b mod a / a).
#include "arith/arith.h"

namespace arith {

namespace {

// b mod 8 in {3, 5}: (2/b) = -1.
bool two_is_nonresidue(int b)
{
    return b % 8 == 3 || b % 8 == 5;
}

// Both = 3 mod 4: reciprocity flips the sign.
bool both_three_mod_four(int a, int b)
{
    return a % 4 == 3 && b % 4 == 3;
}

// Only an odd b >= 3 goes through the reduction (b <= 0 would never end it).
// (a/1) = 1; an even or non-positive b has no Jacobi symbol: 0.
bool has_symbol_to_reduce(int b)
{
    return b >= 3 && b % 2 == 1;
}

int symbol_without_reduction(int b)
{
    return b == 1 ? 1 : 0;
}

// a brought into [0, b) by repeated addition or subtraction of b.
int reduce_numerator(int a, int b)
{
    while (a < 0)
        a += b;
    while (a >= b)
        a -= b;
    return a;
}

// Strip the factors 2 of a (a >= 1), flipping s for an odd count when (2/b) = -1;
// their count.
int strip_twos(int& a, int b, int& s)
{
    int t = 0;
    while (a % 2 == 0) {
        a /= 2;
        ++t;
    }
    if (t % 2 == 1 && two_is_nonresidue(b))
        s = -s;
    return t;
}

// (a/b) -> (b mod a / a), the reduction by repeated subtraction.
void swap_roles(int& a, int& b)
{
    const int old_b = b;
    b = a;
    a = old_b;
    while (a >= b)
        a -= b;
}

// The reduction, handing each step to report (a callable, possibly one that
// does nothing, which the compiler then removes with the step it would get).
template <class Report>
int reduce(int a, int b, const Report& report)
{
    if (!has_symbol_to_reduce(b))
        return symbol_without_reduction(b);
    int s = 1;
    a = reduce_numerator(a, b);
    if (a == 0)
        return 0;
    if (a == 1)
        return 1;
    for (;;) {
        if (a == 2)
            return two_is_nonresidue(b) ? -s : s;
        // A common factor shows as a = 0 after a swap; halving would never end.
        if (a == 0)
            return 0;
        jacobi_step step{};
        step.sign_before = s;
        step.numerator = a;
        step.denominator = b;
        step.twos = strip_twos(a, b, s);
        step.odd = a;
        step.sign_twos = s;
        if (both_three_mod_four(a, b))
            s = -s;
        if (a == 1)
            return s;
        swap_roles(a, b);
        step.sign = s;
        step.a = a;
        step.b = b;
        report(step);
        if (a == 1)
            return s;
    }
}

} // namespace

int jacobi(int a, int b)
{
    return reduce(a, b, [](const jacobi_step&) {});
}

int jacobi(int a, int b, const jacobi_report& report)
{
    return reduce(a, b, [&report](const jacobi_step& step) {
        if (report)
            report(step);
    });
}

} // namespace arith
