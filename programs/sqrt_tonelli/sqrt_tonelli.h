// Tonelli-Shanks square root of a modulo an odd prime p, with its working.
#pragma once

#include <functional>

#include "console/program.h"

// The instance: a, then p (9961 and 36097 compiled in).
struct sqrt_tonelli_instance {
    int a;
    int p;
};

// Where the method stands when it reports, each time just after the line it
// concerns is printed.
enum class tonelli_stage {
    header,      // p and a
    not_square,  // Euler's criterion gave no 1: the run ends
    nonresidue,  // h found
    split,       // p - 1 = 2^j q
    start,       // the first trace line: z = h^q, w = a^q, v = a^((q+1)/2)
    pass,        // a trace line after a pass: w had order 2^i, b = z^(2^(j-i-1)) before it
    root,        // the root v printed, square = v^2 mod p
    false_root,  // "FAUX" printed: square is not a
};

struct tonelli_step {
    tonelli_stage stage;
    int a, p;
    int h, j, q;           // from nonresidue on (h), from split on (j, q); j as the line shows it
    int i, b;              // on a pass
    int z, w, v;           // on a trace line and after
    int w_power, z_power;  // the *** values, w^(2^(j-1)) and z^(2^(j-1)) mod p
    int square;            // on root and false_root
};

using tonelli_report = std::function<void(const tonelli_step&)>;

// The method: prints the transcript (header, least non-residue h, the split
// p - 1 = 2^j q, one trace line per pass with w^(2^(j-1)) and z^(2^(j-1)),
// the root, and "FAUX" if its square is not a), handing each step to report
// when there is one.
void sqrt_tonelli(const sqrt_tonelli_instance& instance, const tonelli_report& report);

// The program's run (narration.cpp): the method, narrated with --explain.
void run_sqrt_tonelli(const sqrt_tonelli_instance& instance);
