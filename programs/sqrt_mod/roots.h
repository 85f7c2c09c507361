// Every square root of a modulo n, over GMP: the roots modulo each prime
// power of n, then their combinations by the Chinese remainder theorem. The
// method reports each step to its caller; it prints nothing.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include <gmpxx.h>

namespace sqrt_mod {

// The roots of x^2 ≡ a modulo one prime power q = p^k: every x ≡ r (mod m)
// for r in base, with m = p^j dividing q. Each r lifts to q / m roots modulo
// q, so count = base.size() · q / m.
struct local_roots {
    mpz_class p;
    unsigned long k = 0;
    mpz_class q;
    mpz_class m;
    std::vector<mpz_class> base; // increasing, below m
    mpz_class count;
};

// The steps of the method as it reports them. Each names the prime power q =
// p^k and the number c whose roots it seeks there; values holds the step's
// own numbers, as listed for each kind.
enum class step_kind {
    prime_power,   // a ≡ c (mod q); values {}
    all_zero,      // c = 0: x ≡ 0 (mod m); values {m}
    odd_valuation, // c = p^e · c', e odd: no root; values {c'}, e in i
    even_valuation,// c = p^e · c', e even: x = p^(e/2)·y, y^2 ≡ c' (mod p^(k−e)); values {c', p^(k−e)}, e in i
    legendre,      // (c/p) = symbol, c reduced modulo p first; values {c mod p}
    power_root,    // p ≡ 3 (mod 4): r = c^((p+1)/4) mod p; values {c mod p, r}
    atkin,         // p ≡ 5 (mod 8): b = (2c)^((p−5)/8), t = 2c·b^2, r = c·b·(t − 1); values {c mod p, b, t, r}
    split,         // Tonelli-Shanks: least non-residue h, p − 1 = 2^j·s; values {h, s}, j in j
    pass,          // v^2 ≡ c·w (mod p), z of order 2^j; values {z, w, v}, j in j; the first pass has i = -1,
                   // the others i the old j and values {z, w, v, b}
    prime_root,    // the roots r, p − r modulo p; values {r, p − r}
    hensel,        // lift to p^i: r' = r − (r^2 − c)·d with d = 1/(2r) mod p; values {r, d, r', and the same for
                   // the other root}, i in i
    two_small,     // roots modulo 2^i, i ≤ 3; values the roots (none: c fails the rule), i in i
    two_lift,      // lift to 2^i: the kept root x (odd, below 2^(i−1)); values {old x, x, and the four roots}
    local,         // the roots modulo q: local roots in roots
    combined,      // the count K, the product of the local counts; values {K}
};

struct step {
    step_kind kind;
    mpz_class p;
    unsigned long k = 0;
    mpz_class q;
    mpz_class c;
    std::vector<mpz_class> values;
    long i = 0;
    long j = 0;
    int symbol = 0;
    bool inner = false; // a step of the unit c' after an even_valuation step
    const local_roots* roots = nullptr;
};

using reporter = std::function<void(const step&)>;

// The roots of x^2 ≡ a modulo p^k, p prime, k ≥ 1.
local_roots roots_modulo_prime_power(const mpz_class& a, const mpz_class& p, unsigned long k, const reporter& report);

// The product of the counts.
mpz_class count(std::span<const local_roots> local);

// Every root modulo n, the product of the prime powers of local, in
// increasing order: one per choice of a root modulo each prime power, joined
// by the Chinese remainder theorem. For a count that fits in memory.
std::vector<mpz_class> combine(std::span<const local_roots> local);

// Every root of the local roots modulo their prime power, increasing.
std::vector<mpz_class> expand(const local_roots& local);

} // namespace sqrt_mod
