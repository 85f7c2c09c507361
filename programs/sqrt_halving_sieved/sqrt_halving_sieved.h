// Square root of a modulo a prime chosen from a sieve, by exponent halving.
#pragma once

#include <functional>
#include <span>

#include "arith/arith.h"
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

// Where the method stands when it reports, just after the line it concerns.
enum class halving_sieved_stage {
    no_prime,     // no prime 1 mod 256 from start_index on: the one line
    header,       // p and a
    not_1_mod_4,  // p = 3 mod 4: the run ends
    not_square,
    nonresidue,
    opening,
    halving,
    root,
    false_root,
};

// Where the prime came from: the packed list of the sieve, the index the
// search started from, and the index of the prime chosen (-1: none).
struct prime_choice {
    std::span<const int> table;
    int count;
    int start_index;
    int index;
};

struct halving_sieved_step {
    halving_sieved_stage stage;
    const prime_choice* choice;           // null when p was given, not chosen
    int a, p;
    int h;                                // from nonresidue on
    const arith::halving_step* halving;   // on halving
    int r, square;                        // on root and false_root: the root and r^2 mod p
};

using halving_sieved_report = std::function<void(const halving_sieved_step&)>;

// The method for the odd prime p: prints the transcript (header,
// " p n'est pas egal a 1 [8] " for p = 3 mod 4, " a n'est pas un carre " for a
// non-residue, otherwise h, the opening identity when its product is 1, one
// line per halving, the root and "FAUX" if its square is not a), handing each
// step to report when there is one. Products stay within 32 bits for
// p <= 46341 and 0 <= a <= 46340.
void halving_root_of(int p, int a, const prime_choice* choice, const halving_sieved_report& report);

// Sieves the fresh (zeroed) table up to limit (at most table.size() - 1, and at
// most 46341 for the arithmetic), chooses p from start_index on and runs
// halving_root_of (p, a). Without such a prime it prints
// "\n  aucun premier egal a 1 [256] a partir de l'indice <start_index> " instead.
void sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a, const halving_sieved_report& report);

// The program's runs (narration.cpp), narrated with --explain: on the prime
// p, and on the prime chosen from the sieve.
void run_halving_root(int p, int a);
void run_sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a);
