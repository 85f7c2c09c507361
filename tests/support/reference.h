// Reference arithmetic for the tests, by the plainest methods: nothing here
// shares an algorithm with the toolkit or the programs it checks.
#pragma once

#include <cstdint>

// n >= 2 with no divisor d, 2 <= d <= sqrt(n).
bool is_prime_by_trial_division(int n);

// a, a residue in [0, m), is a square modulo m >= 1: some x in [0, m) has
// x^2 = a mod m, by trying every x (m <= 46341, so that x^2 fits an int).
bool is_square_by_search(int a, int m);

// phi(n) for n >= 1 by counting the i in [1, n] coprime to n.
int units_by_count(int n);

// a^e mod m in 64 bits with the remainder operator; any a, e >= 0, m >= 1.
int power_mod(std::int64_t a, std::int64_t e, std::int64_t m);

// The Jacobi symbol (a/b) for odd b >= 1 as the product of Legendre symbols
// over the factorisation of b, each by Euler's criterion; 0 when a and b share
// a factor.
int jacobi_by_factors(int a, int b);
