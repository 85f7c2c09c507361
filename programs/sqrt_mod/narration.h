// The explanations of sqrt_mod's lines (--explain), from the steps its run
// reports, apart from the method.
#pragma once

#include "sqrt_mod.h"

extern const sqrt_mod_narration sqrt_mod_explained;
