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
