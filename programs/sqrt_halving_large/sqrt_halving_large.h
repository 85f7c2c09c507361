// Square root of a modulo an odd prime p up to 65535 by exponent halving, with
// every power and trace product formed by the overflow-guarded routines.
#pragma once

#include <functional>

#include "arith/arith.h"
#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_halving_large_instance {
    int a;
    int p;
};

// Where the method stands when it reports, just after the line it concerns.
enum class halving_large_stage { not_square, nonresidue, opening, halving, root, false_root };

struct halving_large_step {
    halving_large_stage stage;
    int a, p;
    int h;                                // from nonresidue on
    const arith::halving_step* halving;   // on halving
    int r, square;                        // on root and false_root: the root and r^2 mod p
};

using halving_large_report = std::function<void(const halving_large_step&)>;

// The method: prints the transcript (no header): least non-residue h, the
// opening identity when its product is 1, one line per halving, the root, and
// "FAUX" if its square is not a, handing each step to report when there is
// one. The method needs p = 1 mod 4; for p = 3 mod 4 the first halving breaks
// the identity, and the check then mostly says FAUX. 0 <= a <= 65535.
// The root x . y and its square r . r are formed by arith::mod_mul_guarded too: as
// plain int products they are right for 9964 modulo 57649 (391155210 and
// 45495025), but not for many other numbers modulo 57649 (a = 4 gives 57647^2).
void sqrt_halving_large(const sqrt_halving_large_instance& instance, const halving_large_report& report);

// The program's run (narration.cpp): the method, narrated with --explain.
void run_sqrt_halving_large(const sqrt_halving_large_instance& instance);
