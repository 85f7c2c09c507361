// Tonelli-Shanks square root of a modulo an odd prime p, with its working.
#pragma once

#include <span>

#include "arguments.h"

// Prints the transcript: header, least non-residue h, the split p - 1 = 2^j q,
// one trace line per pass with the invariants w^(2^(j-1)) = 1 and
// z^(2^(j-1)) = -1, the root, and "FAUX" if its square is not a.
void run_sqrt_tonelli(int p, int a);

// The instance: a, then p (36097 and 9961 compiled in). p is an odd prime up
// to PLAIN_MODULUS_MAX, so that every product of two residues is a plain int
// product, and a is a residue, a < p (mod_pow squares a unreduced: a larger a
// would cost a*a / p subtractions).
extern const parameter sqrt_tonelli_parameters[2];
refusal sqrt_tonelli_check(std::span<const int> instance);
