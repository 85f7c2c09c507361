// Reference arithmetic for the tests, by the plainest methods: nothing here
// shares an algorithm with the toolkit or the programs it checks.
#pragma once

#include <cstdint>
#include <vector>

// n >= 2 with no divisor d, 2 <= d <= sqrt(n).
bool is_prime_by_trial_division(int n);

// The least divisor d >= 2 of n >= 2, by trying every d in turn up to
// sqrt(n); n itself when n is prime.
int least_factor_by_trial_division(int n);

// a, a residue in [0, m), is a square modulo m >= 1: some x in [0, m) has
// x^2 = a mod m, by trying every x (each square in 64 bits, any int m).
bool is_square_by_search(int a, int m);

// The least h >= 2 that is no square modulo the odd prime p, by search.
int least_nonsquare_by_search(int p);

// phi(n) for n >= 1 by counting the i in [1, n] coprime to n.
int units_by_count(int n);

// The distinct squares x^2 mod n of the units x of [1, n), in increasing
// order: the quadratic residues modulo n >= 2.
std::vector<int> squares_of_units(int n);

// a^e mod m in 64 bits with the remainder operator; any a, e >= 0, m >= 1.
int power_mod(std::int64_t a, std::int64_t e, std::int64_t m);

// a^e1 . h^e2 mod m by power_mod.
int power_product(int a, int e1, int h, int e2, int m);

// The Jacobi symbol (a/b) for odd b >= 1 as the product of Legendre symbols
// over the factorisation of b, each by Euler's criterion; 0 when a and b share
// a factor.
int jacobi_by_factors(int a, int b);

// The exponents of the halving square root of the residue a modulo the prime
// p = 1 mod 4 with the non-residue h, from the identity a^exp1 . h^exp2 = 1,
// and the root they give.
struct halving_step {
    int exp1;
    int exp2;
};
struct halving_trace {
    std::vector<halving_step> steps; // the identity ((p-1)/2, p-1) first
    int root;                        // a^((exp1+1)/2) . h^(exp2/2) of the last step
};

// Each step halves exp1 (while it is even) and exp2, and adds (p-1)/2 to
// exp2 when the product a^exp1 . h^exp2 by power_mod is not 1 (the halved
// product squares to 1, and h^((p-1)/2) = -1 turns -1 into 1); the caller
// checks that the product of every step is then 1.
halving_trace halving_by_powers(int a, int h, int p);

// The figures of the working lines "exp1= E1   exp2 = E2   a^E1 . h^E2 = P"
// of a halving trace, in order, with P = power_product(a, E1, h, E2, p).
std::vector<long long> halving_line_figures(int a, int h, int p, const halving_trace& trace);
