// Arithmetic toolkit shared by the console programs: modular powers, Euler's
// criterion, the sieve of Eratosthenes, the binary gcd and the Jacobi symbol.
// Every value is a 32-bit int; residues modulo m are kept in [0, m), reduced by
// repeated subtraction of m (never by %, unless a comment says otherwise).
#pragma once

#include <span>

// x reduced into [0, m) by repeated subtraction of m; x >= 0. The work is
// x / m subtractions (up to m - 1 for the product of two residues).
constexpr int reduce_by_subtraction(int x, int m)
{
    while (x >= m)
        x -= m;
    return x;
}

// a^b mod c by right-to-left square-and-multiply; 1 when b <= 0.
// The base is not reduced first, so a >= c is fine while a*a fits in 32 bits:
// a <= 46340 and c <= 46341.
int mod_pow(int a, int b, int c);

// The bounds of the plain 32-bit forms: 46340^2 = 2147395600 <= 2^31 - 1 <
// 46341^2, so residues modulo 46341 or less, and any value up to 46340,
// multiply exactly in an int.
constexpr int PLAIN_FACTOR_MAX = 46340;
constexpr int PLAIN_MODULUS_MAX = 46341;

// +1 when a^((p-1)/2) = 1 mod the odd prime p, else -1 (non-residue, or p | a).
int euler_criterion(int a, int p);

// The least h >= 2 that the criterion calls a non-residue modulo the odd prime
// p: the h from which the square-root methods build their roots of unity.
int least_nonresidue(int p, int (*criterion)(int a, int p) = euler_criterion);

// 1 when n is an odd prime, else 0; by trial division with odd divisors up to
// sqrt(n), for the checks of a user's instance.
int is_odd_prime(int n);

// a^n without reduction (1 for n = 0); the caller keeps the power small.
int int_pow(int a, int n);

// The same as mod_pow and euler_criterion for moduli up to 65535, whose
// residues no longer multiply within 32 bits.
constexpr int GUARDED_MODULUS_MAX = 65535;
int mod_pow_guarded(int a, int b, int c);
int euler_criterion_guarded(int a, int p);

// x*y mod p for residues x, y in [0, p), p <= 65535.
int mod_mul_guarded(int x, int y, int p);

// Sieve of Eratosthenes over table[0 .. limit]; entries 0 and 1 must be 0.
// sieve_primes packs the primes <= limit in increasing order at the front,
// followed by zeros (call it once, on a zeroed table); sieve_in_place leaves
// each prime p at index p and 0 elsewhere, and may be called again and again.
// Nothing above the limit is written. A limit beyond the table is lowered to
// table.size() - 1: the sieve then covers exactly what the table holds, and
// the packed list still ends in a zero entry inside the table.
void sieve_primes(std::span<int> table, int limit);
void sieve_in_place(std::span<int> table, int limit);

// gcd(u, v) by Stein's binary algorithm. Any arguments: gcd(0, v) = |v|,
// gcd(0, 0) = 0, signs are ignored. The one gcd that has no int value, 2^31
// (from INT_MIN with 0 or with itself), comes back as INT_MIN.
int binary_gcd(int u, int v);

// Jacobi symbol (a/b) for odd b >= 3 and any a: -1, +1, or 0 when a and b
// share a factor. b = 1 gives +1; an even b or b < 1 has no symbol and gives 0.
int jacobi(int a, int b);

// The same reduction, printing "\n %d (%d %d)" (sign, new a, new b) at every
// reciprocity step. Meant for coprime arguments; when they share a factor the
// reduction reaches a = 0 and the result is 0.
int jacobi_traced(int a, int b);
