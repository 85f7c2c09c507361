// Square root of a modulo an odd prime p by exponent halving, with its working.
#pragma once

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_halving_small_instance {
    int a;
    int p;
};

// Prints the transcript: header, least non-residue h, the opening identity
// a^((p-1)/2) . h^(p-1) = 1, one line per halving of both exponents (the
// product kept equal to 1 by adding (p-1)/2 to the exponent of h), the root,
// and "FAUX" if its square is not a.
// The method needs p = 1 mod 4; for p = 3 mod 4 the first halving breaks the
// identity, and the check then mostly says FAUX. Every product is of two values
// below 46341 (p <= 46341, 0 <= a <= 46340).
void run_sqrt_halving_small(const sqrt_halving_small_instance& instance);

// The instance: a, then p (22 and 89 compiled in). p is an odd prime up to
// arith::PLAIN_MODULUS_MAX, so that every product of two residues is a plain int
// product, and p = 1 mod 4, so that the start exponent (p-1)/2 of a is even
// and its first halving exact (the method has no answer for p = 3 mod 4, only
// a broken identity and a false root). 1 <= a < p, as in
// sqrt_tonelli: the self-check compares r^2 mod p with a itself, and a = 0 is
// a square that the criterion calls a non-residue. A non-residue a is
// answered by " a n'est pas un carre ".
console::objection<sqrt_halving_small_instance> sqrt_halving_small_check(const sqrt_halving_small_instance& instance);
