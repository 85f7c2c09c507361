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
