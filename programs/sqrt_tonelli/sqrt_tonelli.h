// Tonelli-Shanks square root of a modulo an odd prime p, with its working.
#pragma once

#include "console/program.h"

// The instance: a, then p (9961 and 36097 compiled in).
struct sqrt_tonelli_instance {
    int a;
    int p;
};

// Prints the transcript: header, least non-residue h, the split p - 1 = 2^j q,
// one trace line per pass with the invariants w^(2^(j-1)) = 1 and
// z^(2^(j-1)) = -1, the root, and "FAUX" if its square is not a.
void run_sqrt_tonelli(const sqrt_tonelli_instance& instance);

// The conditions: p is an odd prime up to arith::PLAIN_MODULUS_MAX, so that every product of two residues is a plain int
// product. 1 <= a < p: the self-check compares v^2 mod p with a itself, and
// arith::mod_pow squares a unreduced (a larger a would cost a*a / p subtractions);
// a = 0 is a square that Euler's criterion calls a non-residue. A
// non-residue a is answered by " a n'est pas un carre ". The slowest accepted
// instance takes a few milliseconds.
console::objection<sqrt_tonelli_instance> sqrt_tonelli_check(const sqrt_tonelli_instance& instance);
