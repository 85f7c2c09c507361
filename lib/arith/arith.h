// Arithmetic toolkit shared by the console programs: modular powers, Euler's
// criterion, primality and factorisation, modular inverses and square roots,
// the sieve of Eratosthenes, the binary gcd and the Jacobi symbol.
// Every value is a 32-bit int; residues modulo m are kept in [0, m), reduced by
// repeated subtraction of m (never by %, unless a comment says otherwise).
// Nothing here prints.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace arith {

// x reduced into [0, m) by repeated subtraction of m; x >= 0. The work is
// x / m subtractions (up to m - 1 for the product of two residues).
constexpr int reduce_by_subtraction(int x, int m)
{
    while (x >= m)
        x -= m;
    return x;
}

// The bounds of the plain 32-bit forms: 46340^2 = 2147395600 <= 2^31 - 1 <
// 46341^2, so residues modulo 46341 or less, and any value up to 46340,
// multiply exactly in an int.
constexpr int PLAIN_FACTOR_MAX = 46340;
constexpr int PLAIN_MODULUS_MAX = 46341;

// a^b mod c by right-to-left square-and-multiply; 1 when b <= 0.
// The base is not reduced first, so a >= c is fine while a*a fits in 32 bits:
// a <= PLAIN_FACTOR_MAX and c <= PLAIN_MODULUS_MAX.
int mod_pow(int a, int b, int c);

// +1 when a^((p-1)/2) = 1 mod the odd prime p, else -1 (non-residue, or p | a).
int euler_criterion(int a, int p);

// The least h >= 2 that the criterion calls a non-residue modulo the odd prime
// p: the h from which the square-root methods build their roots of unity.
int least_nonresidue(int p, int (*criterion)(int a, int p) = euler_criterion);

// a^n without reduction (1 for n = 0); the caller keeps the power small.
int int_pow(int a, int n);

// The same as mod_pow and euler_criterion for moduli up to 65535, whose
// residues no longer multiply within 32 bits.
constexpr int GUARDED_MODULUS_MAX = 65535;
int mod_pow_guarded(int a, int b, int c);
int euler_criterion_guarded(int a, int p);

// x*y mod p for residues x, y in [0, p), p <= GUARDED_MODULUS_MAX.
int mod_mul_guarded(int x, int y, int p);

// The smallest prime factor of n >= 2 by trial division (d <= n / d, so d^2
// is never formed); n itself when n is prime. Any int n >= 2.
int smallest_prime_factor(int n);

// The one primality test: n >= 2 with no factor below itself.
bool is_prime(int n);

// An odd prime: what the square-root methods need of their modulus.
inline bool is_odd_prime(int n)
{
    return n % 2 != 0 && is_prime(n);
}

// An int has at most nine distinct prime factors: 2 3 5 7 11 13 17 19 23 = 223092870.
constexpr int FACTOR_SLOTS = 9;

// The distinct primes of n in increasing order with their exponents: the
// first count slots of each table.
struct factorization {
    int primes[FACTOR_SLOTS];
    int exponents[FACTOR_SLOTS];
    int count;
};

// The factorisation of n >= 1 (count 0 for n = 1), by trial division.
factorization factorize(int n);

// Euler's phi(n) for n >= 1, as the product of p^(e-1) (p - 1) over the
// factorisation; exact while phi(n) and each p^e fit in an int.
int totient(int n);

// The s in [0, m) with a * s = 1 mod m when a and m are coprime (m > 0), by
// the extended Euclidean algorithm; 0 when m = 1. A negative a is fine.
int mod_inverse(int a, int m);

// The smallest i with 1 <= i < m and (i * i) mod m = a, or -1 when there is
// none (also for m <= 1, which leaves no candidate). a is compared as given,
// not reduced modulo m first, and 0 is no candidate. Each square is exact in
// 64 bits for any int m; the work is up to m - 1 squares and remainders.
// Inline: it is the hot loop of qr_trial_division, where the compiler
// specialises it to its a = 15.
inline int smallest_square_root(int a, int m)
{
    // i * i fits in 32 bits only while m <= 46341; the 64-bit i keeps the
    // square exact for every int modulus.
    for (std::int64_t i = 1; i < m; ++i)
        if (i * i % m == a)
            return static_cast<int>(i);
    return -1;
}

// One halving of the exponent-halving method, as halving_root reports it:
// from the line before (its exponents and its product), both exponents
// halved, the product they give, and after the correction the exponents and
// the product a^exp1 . h^exp2 mod p.
struct halving_step {
    int a, h, p;
    int exp1_before, exp2_before, product_before;
    int halved;  // a^(exp1_before / 2) . h^(exp2_before / 2) mod p
    int exp1, exp2, product;
};
// The caller's function, which may carry its own context (a lambda's captures).
using halving_report = std::function<void(const halving_step& step)>;

// A square root of a modulo the prime p = 1 mod 4 by exponent halving, from
// the non-residue h. From a^((p-1)/2) . h^(p-1) = 1 (a a residue, by Euler's
// criterion, and Fermat) both exponents are halved while exp1 is even: the
// halved product squares to 1, so it is 1 or p - 1, and when it is p - 1 the
// exponent of h gains (p-1)/2, since h^((p-1)/2) = -1. Each halving goes to
// report. Once exp1 is odd, a^(exp1+1) . h^exp2 = a with exp2 even, and the
// root is a^((exp1+1)/2) . h^(exp2/2). exp1 = 0, which only p = 3 reaches,
// ends the halving too (halving 0 would never end); a p = 3 mod 4 breaks the
// identity at the first halving, and the root is then false.
// halving_root forms its products with mod_pow (p <= PLAIN_MODULUS_MAX),
// halving_root_guarded with the guarded forms (p <= GUARDED_MODULUS_MAX).
int halving_root(int a, int h, int p, const halving_report& report);
int halving_root_guarded(int a, int h, int p, const halving_report& report);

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

// One step of the Jacobi reduction, as jacobi reports it. Before it the
// symbol is sign_before * (numerator/denominator), 1 < numerator <
// denominator; the factors 2 are stripped, numerator = 2^twos * odd, which
// leaves sign_twos = sign_before * (2/denominator)^twos; reciprocity gives
// sign, and the symbol is then sign * (a/b) with b = odd and a = denominator
// mod odd.
struct jacobi_step {
    int sign_before, numerator, denominator;
    int twos, odd, sign_twos;
    int sign, a, b;
};
// The callable each step is handed to; an empty one is not called.
using jacobi_report = std::function<void(const jacobi_step& step)>;

// Jacobi symbol (a/b) for odd b >= 3 and any a: -1, +1, or 0 when a and b
// share a factor. b = 1 gives +1; an even b or b < 1 has no symbol and gives 0.
// Each reciprocity step is handed to report; a shared factor shows as a step
// to a = 0, after which the result is 0. Without a report no step is built:
// the census calls jacobi for every base of every N.
int jacobi(int a, int b);
int jacobi(int a, int b, const jacobi_report& report);

} // namespace arith
