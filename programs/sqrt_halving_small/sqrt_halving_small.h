// Square root of a modulo an odd prime p by exponent halving, with its working.
#pragma once

#include <functional>

#include "arith/arith.h"
#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_halving_small_instance {
    int a;
    int p;
};

// Where the method stands when it reports, just after the line it concerns.
enum class halving_small_stage { header, not_square, nonresidue, opening, halving, root, false_root };

struct halving_small_step {
    halving_small_stage stage;
    int a, p;
    int h;                                // from nonresidue on
    const arith::halving_step* halving;   // on halving
    int r, square;                        // on root and false_root: the root and r^2 mod p
};

using halving_small_report = std::function<void(const halving_small_step&)>;

// The method: prints the transcript (header, least non-residue h, the opening
// identity a^((p-1)/2) . h^(p-1) = 1, one line per halving of both exponents
// (the product kept equal to 1 by adding (p-1)/2 to the exponent of h), the
// root, and "FAUX" if its square is not a), handing each step to report when
// there is one.
// The method needs p = 1 mod 4; for p = 3 mod 4 the first halving breaks the
// identity, and the check then mostly says FAUX. Every product is of two values
// below 46341 (p <= 46341, 0 <= a <= 46340).
void sqrt_halving_small(const sqrt_halving_small_instance& instance, const halving_small_report& report);

// The program's run (narration.cpp): the method, narrated with --explain.
void run_sqrt_halving_small(const sqrt_halving_small_instance& instance);
