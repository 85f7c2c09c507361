// The quadratic residues among the units modulo n = p q, found by sorting the
// squares of the units and taking every fourth one.
#pragma once

#include <span>

// Prints the transcript: the units, the sorted squares at positions 0, 4, 8, ...,
// their count (with " *******" when it is not (p-1)(q-1)/4), those residues again
// with a line break before the 16th, and their squares modulo n with a line
// break before the 14th. The squares of the units go into `squares`, sorted and
// compacted there; the squares of the residues into `fourth_powers`.
// Units beyond what the two tables can hold (squares.size(), and four units per
// entry of fourth_powers) end the run after the listing of the units, with
// "\n\n %zu unites modulo %d : les tableaux n'en tiennent que %zu "; nothing is
// written past either table. Products stay within 32 bits for n <= 46341.
void run_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers);
