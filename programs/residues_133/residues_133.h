// The quadratic residues among the units modulo n = p q, found by sorting the
// squares of the units and taking every fourth one.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct residues_133_instance {
    int n;
};

// What the listing reports, each after its line is printed: the number of
// units, or the room of the tables when they fall short; the sorted squares
// of the units with the number of residues taken from them; the count; each
// row of the residues listed again, and each row of their squares, with the
// index of the row's first entry. An empty callable is not called.
struct residues_133_report {
    std::function<void(std::size_t units)> units;
    std::function<void(std::size_t units, std::size_t capacity)> overflow;
    std::function<void(std::span<const int> sorted, int residues)> residues;
    std::function<void(int residues)> count;
    std::function<void(std::span<const int> row, std::size_t from)> residue_row;
    std::function<void(std::span<const int> row, std::span<const int> squared, std::size_t from, bool last)>
        square_row;
};

// Prints the transcript: the units, the sorted squares at positions 0, 4, 8, ...,
// their count (with " *******" when it is not (p-1)(q-1)/4), those residues again
// with a line break before the 16th, and their squares modulo n with a line
// break before the 14th. The squares of the units go into `squares`, sorted and
// compacted there; the squares of the residues into `fourth_powers`.
// Units beyond what the two tables can hold (squares.size(), and four units per
// entry of fourth_powers) end the run after the listing of the units, with
// "\n\n %zu unites modulo %d : les tableaux n'en tiennent que %zu "; nothing is
// written past either table. Products stay within 32 bits for n <= 46341.
void list_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers,
                       const residues_133_report& report);

// The program's run: the listing, with each line explained under --explain
// (narration.cpp).
void run_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers);

// The room of each table: 1000 units, and so 250 residues.
constexpr int UNITS_MAX = 1000;

// The instance: n (133 compiled in), run as p = arith::smallest_prime_factor(n) and
// q = n / p. Every fourth sorted square is a residue only when each residue has
// four roots, so n is the product of two distinct odd primes; its (p-1)(q-1)
// units must fit the tables. The largest such n is 3 * 499 = 1497 (with p = 3,
// 2(q-1) <= 1000 leaves q <= 501; a larger p leaves a smaller q), far below
// arith::PLAIN_MODULUS_MAX, where the squares j*j stop being plain int products. The
// work, an exchange sort of at most 1000 squares, is a few milliseconds.
constexpr int RESIDUES_N_MAX = 1497;
