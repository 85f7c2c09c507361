// The Baillie-PSW test: a strong probable prime to base 2 that is also a
// strong Lucas probable prime (Selfridge's parameters) is prime below 2^64,
// where every base-2 strong pseudoprime is known (Feitsma, Galway) and none
// passes the Lucas test; above, no composite passing both is known.
#include "bignum/bignum.h"

namespace bignum {
namespace {

// n odd > 2: n - 1 = d 2^s, and 2^d = 1 or 2^(d 2^r) = -1 for some r < s.
bool strong_probable_prime_base_2(const mpz_class& n)
{
    const mpz_class n_minus_1 = n - 1;
    const mp_bitcnt_t s = mpz_scan1(n_minus_1.get_mpz_t(), 0);
    mpz_class d;
    mpz_fdiv_q_2exp(d.get_mpz_t(), n_minus_1.get_mpz_t(), s);
    mpz_class x;
    const mpz_class two = 2;
    mpz_powm(x.get_mpz_t(), two.get_mpz_t(), d.get_mpz_t(), n.get_mpz_t());
    if (x == 1 || x == n_minus_1)
        return true;
    for (mp_bitcnt_t r = 1; r < s; ++r) {
        x = x * x % n;
        if (x == n_minus_1)
            return true;
    }
    return false;
}

// x / 2 modulo the odd n, for 0 <= x < n.
void halve(mpz_class& x, const mpz_class& n)
{
    if (mpz_odd_p(x.get_mpz_t()))
        x += n;
    x >>= 1;
}

// n odd > 2, no square. Selfridge: D the first of 5, -7, 9, -11, ... with
// (D/n) = -1, P = 1, Q = (1 - D)/4; with n + 1 = d 2^s, n is a strong Lucas
// probable prime when U_d = 0 or V_(d 2^r) = 0 (mod n) for some r < s.
bool strong_lucas_probable_prime(const mpz_class& n)
{
    long D = 5;
    for (;;) {
        const mpz_class d = D;
        const int symbol = mpz_jacobi(d.get_mpz_t(), n.get_mpz_t());
        if (symbol == -1)
            break;
        if (symbol == 0 && mpz_cmpabs(d.get_mpz_t(), n.get_mpz_t()) < 0)
            return false;  // |D| is a proper factor of n
        D = D > 0 ? -(D + 2) : -D + 2;
    }
    const long Q = (1 - D) / 4;
    const mpz_class n_plus_1 = n + 1;
    const mp_bitcnt_t s = mpz_scan1(n_plus_1.get_mpz_t(), 0);
    mpz_class d;
    mpz_fdiv_q_2exp(d.get_mpz_t(), n_plus_1.get_mpz_t(), s);

    // U_k, V_k and Q^k for k the leading bits of d, from k = 1:
    // U_2k = U_k V_k, V_2k = V_k^2 - 2 Q^k; U_(k+1) = (U_k + V_k)/2,
    // V_(k+1) = (D U_k + V_k)/2 (P = 1).
    mpz_class U = 1, V = 1, Qk = Q, t;
    const mpz_class Dn = D, Qn = Q;
    Qk %= n;
    if (Qk < 0)
        Qk += n;
    for (mp_bitcnt_t bit = mpz_sizeinbase(d.get_mpz_t(), 2) - 1; bit-- > 0;) {
        U = U * V % n;
        V = (V * V - 2 * Qk) % n;
        if (V < 0)
            V += n;
        Qk = Qk * Qk % n;
        if (mpz_tstbit(d.get_mpz_t(), bit)) {
            t = U + V;
            V = (Dn * U + V) % n;
            if (V < 0)
                V += n;
            U = t % n;
            halve(U, n);
            halve(V, n);
            Qk = Qk * Qn % n;
            if (Qk < 0)
                Qk += n;
        }
    }
    if (U == 0 || V == 0)
        return true;
    for (mp_bitcnt_t r = 1; r < s; ++r) {
        V = (V * V - 2 * Qk) % n;
        if (V < 0)
            V += n;
        if (V == 0)
            return true;
        Qk = Qk * Qk % n;
    }
    return false;
}

}  // namespace

primality test_prime(const mpz_class& n)
{
    if (n < 2)
        return primality::composite;
    // The small primes decide themselves and their multiples at once.
    for (unsigned long p : {2ul, 3ul, 5ul, 7ul, 11ul, 13ul, 17ul, 19ul, 23ul, 29ul, 31ul, 37ul}) {
        if (n == p)
            return primality::prime;
        if (mpz_divisible_ui_p(n.get_mpz_t(), p))
            return primality::composite;
    }
    if (n < 41 * 41)
        return primality::prime;
    if (!strong_probable_prime_base_2(n) || mpz_perfect_square_p(n.get_mpz_t()) ||
        !strong_lucas_probable_prime(n))
        return primality::composite;
    return mpz_sizeinbase(n.get_mpz_t(), 2) <= 64 ? primality::prime : primality::probable_prime;
}

}  // namespace bignum
