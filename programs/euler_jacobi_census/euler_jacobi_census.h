// Census of the bases 2 <= i <= N - 1 for which Jacobi's symbol (i/N) and
// Euler's power i^((N-1)/2) mod N agree, over the odd composites N of a range.
#pragma once

#include <span>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct euler_jacobi_census_instance {
    int limit;
};

// The bases i in [2, n - 1] of one n as the census compares them: the symbol
// arith::jacobi(i, n), -1 read as n - 1, against i^((n-1)/2) mod n.
struct census_bases {
    int n;
    int count;             // the bases whose symbol and power are equal
    int shared;            // those among them that share a factor with n (both 0)
    int first_shared;      // the first of those, 0 when there is none
    int first_difference;  // the first base whose symbol and power differ, 0 when none does
    int difference_symbol; // its symbol, -1, 0 or 1
    int difference_power;  // its power mod n
};

// The bases of n compared; n odd, 3 <= n <= 46341. Returns bases.count.
census_bases compare_bases(int n);
int agreement_count(int n);

// Prints the line of one N: its agreement count, half = phi(N)/2 >= 1, the
// marker (27 asterisks when the count passes half, "*** EGALITE ***" when it
// equals it) and the ratio count/half, which it returns.
double print_agreement(int count, int half);

// What the census tells whoever follows it, step by step, each with the
// context it was given: a prime it skips, the line "N= n" of a composite,
// the line of its count (half = phi(n)/2), and its two closing lines.
struct census_report {
    void* context;
    void (*prime)(void* context, int n);
    void (*composite)(void* context, int n);
    void (*count)(void* context, const census_bases& bases, int half);
    void (*composites)(void* context, int composites, int primes, int first, int last);
    void (*mean)(void* context, int composites);
};

// The census of the odd N from first (odd, >= 3) to last: one block per
// composite, then their number and the mean ratio (the range must hold a
// composite). Each step goes to report, when one is given.
void census(int first, int last, const census_report* report);

// The census as the program runs it: told step by step under --explain
// (programs/euler_jacobi_census/narration.cpp).
void run_euler_jacobi_census(int first, int last);

// The instance: limit (500 compiled in), the census running over the odd
// N < limit; from 10, so that it meets a composite (9) and its mean has one
// term at least. Each N costs N - 2 powers i^((N-1)/2) mod N of about
// 2 log2 N products each, every product reduced by up to N subtractions: the
// census grows as the cube of its limit. Up to 1200 it stays well within a
// second, natively (0.34 s) and in a browser (0.4 s, where 1500 took 2 s), far
// below arith::PLAIN_MODULUS_MAX, where the products stop being plain.
constexpr int CENSUS_LIMIT_MAX = 1200;
