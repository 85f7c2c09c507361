// Square root of a modulo a prime chosen from a sieve, by exponent halving.
#pragma once

#include <span>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct sqrt_halving_sieved_instance {
    int a;
    int index;
};

// The sieve's limit, and so the largest prime the program can choose: below
// arith::PLAIN_MODULUS_MAX, so every product of two residues is a plain int product.
constexpr int SIEVE_LIMIT = 40000;
// Indexes 0 .. SIEVE_LIMIT of prime_table.
constexpr int PRIME_TABLE_SIZE = SIEVE_LIMIT + 1;

// The first prime of the packed list, from index start_index >= 0 on, whose
// remainder modulo 256 is 1; 0 when there is none. The list ends at the first
// zero entry (or at the end of the table): nothing past it is read, even when
// start_index lies beyond it.
int choose_prime(std::span<const int> table, int start_index);

// Prints the transcript for the odd prime p: header, " p n'est pas egal a 1 [8] "
// for p = 3 mod 4, " a n'est pas un carre " for a non-residue, otherwise h, the
// opening identity when its product is 1, one line per halving, the root and
// "FAUX" if its square is not a. Products stay within 32 bits for p <= 46341
// and 0 <= a <= 46340.
void run_halving_root(int p, int a);

// Sieves the fresh (zeroed) table up to limit (at most table.size() - 1, and at
// most 46341 for the arithmetic), chooses p from start_index on and runs
// run_halving_root (p, a). Without such a prime it prints
// "\n  aucun premier egal a 1 [256] a partir de l'indice <start_index> " instead.
void run_sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a);
