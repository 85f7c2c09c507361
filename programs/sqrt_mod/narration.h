// The explanations of sqrt_mod's lines (--explain), from the steps its run
// reports, apart from the method.
#pragma once

#include "sqrt_mod.h"

// The rules a run's explanations have stated: each rule is stated where it
// first applies, and later steps give only their own numbers.
struct sqrt_mod_said {
    unsigned long stated = 0; // one bit per rule
};

// The narration of one run, which keeps what it has said in `said`.
sqrt_mod_narration sqrt_mod_explained(sqrt_mod_said& said);
