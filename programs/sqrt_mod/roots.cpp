#include "roots.h"

#include <algorithm>
#include <utility>

namespace sqrt_mod {

namespace {

mpz_class mod(const mpz_class& x, const mpz_class& m)
{
    mpz_class r;
    mpz_mod(r.get_mpz_t(), x.get_mpz_t(), m.get_mpz_t());
    return r;
}

mpz_class power(const mpz_class& b, const mpz_class& e, const mpz_class& m)
{
    mpz_class r;
    mpz_powm(r.get_mpz_t(), b.get_mpz_t(), e.get_mpz_t(), m.get_mpz_t());
    return r;
}

mpz_class power(const mpz_class& b, unsigned long e)
{
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), b.get_mpz_t(), e);
    return r;
}

mpz_class inverse(const mpz_class& x, const mpz_class& m)
{
    mpz_class r;
    mpz_invert(r.get_mpz_t(), x.get_mpz_t(), m.get_mpz_t());
    return r;
}

// r = x^2 mod m, r and x possibly the same, without temporaries: the
// squarings of Tonelli-Shanks are most of its work.
void square_mod(mpz_class& r, const mpz_class& x, const mpz_class& m)
{
    mpz_mul(r.get_mpz_t(), x.get_mpz_t(), x.get_mpz_t());
    mpz_tdiv_r(r.get_mpz_t(), r.get_mpz_t(), m.get_mpz_t());
}

int legendre(const mpz_class& c, const mpz_class& p)
{
    return mpz_legendre(c.get_mpz_t(), p.get_mpz_t());
}

step at(step_kind kind, const mpz_class& p, unsigned long k, const mpz_class& q, const mpz_class& c)
{
    step s{};
    s.kind = kind;
    s.p = p;
    s.k = k;
    s.q = q;
    s.c = c;
    return s;
}

// The logarithm x, modulo 2^n, of w in base g = G[o] of order 2^n, where
// G[t] = G[0]^(2^t): with x = x0 + 2^m·x1, w^(2^(n−m)) = G[o+n−m]^x0 gives
// x0, then w·g^(−x0) = G[o+m]^x1 gives x1, in O(n log n) products rather
// than the n^2/2 squarings of the search for each order in turn.
mpz_class log_base_two_power(const mpz_class& w, std::span<const mpz_class> G, std::size_t o, std::size_t n,
                             const mpz_class& p)
{
    if (n == 1)
        return w == 1 ? 0 : 1;
    const std::size_t m = n / 2;
    mpz_class raised = w;
    for (std::size_t t = 0; t < n - m; ++t)
        square_mod(raised, raised, p);
    const mpz_class x0 = log_base_two_power(raised, G, o + n - m, m, p);
    // g^(−x0) = g^(2^n − x0), a product of the G[o + b] for the bits b.
    mpz_class rest = w;
    if (x0 != 0) {
        const mpz_class e = (mpz_class(1) << static_cast<mp_bitcnt_t>(n)) - x0;
        for (std::size_t b = 0; b < n; ++b)
            if (mpz_tstbit(e.get_mpz_t(), b) != 0)
                rest = rest * G[o + b] % p;
    }
    const mpz_class x1 = log_base_two_power(rest, G, o + m, n - m, p);
    return x0 + (x1 << static_cast<mp_bitcnt_t>(m));
}

// Tonelli-Shanks for a residue c modulo an odd prime p ≡ 1 (mod 8), with the
// steps of sqrt_tonelli: v^2 ≡ c·w, w of order dividing 2^(j−1), z of order
// exactly 2^j; each pass multiplies v by b = z^(2^(j−i−1)), where 2^i is the
// order of w, and w by b^2, which lowers that order, until w = 1.
mpz_class tonelli_shanks(const mpz_class& c, const mpz_class& p, step base, const reporter& report)
{
    mpz_class h = 2;
    while (legendre(h, p) != -1)
        ++h;
    const mpz_class p_1 = p - 1;
    const long j0 = static_cast<long>(mpz_scan1(p_1.get_mpz_t(), 0));
    mpz_class s;
    mpz_tdiv_q_2exp(s.get_mpz_t(), p_1.get_mpz_t(), static_cast<mp_bitcnt_t>(j0));
    base.kind = step_kind::split;
    base.values = {h, s};
    base.j = j0;
    report(base);
    // z = h^s and its squarings zs: at every pass z is zs[j0 − j], and b,
    // the root of the next z, is zs[j0 − i − 1]. One power of c gives w and
    // v: with u = c^((s−1)/2), v = c·u and w = c·u^2.
    std::vector<mpz_class> zs(static_cast<std::size_t>(j0));
    zs[0] = power(h, s, p);
    for (std::size_t t = 1; t < zs.size(); ++t)
        square_mod(zs[t], zs[t - 1], p);
    long j = j0;
    const mpz_class u = power(c, (s - 1) / 2, p);
    mpz_class v = c * u % p;
    mpz_class w = v * u % p;
    base.kind = step_kind::pass;
    base.values = {zs[0], w, v};
    base.i = -1;
    report(base);
    // w = zs[0]^L: the order of w is 2^i with i = j0 − (the factors 2 of
    // L), and each pass adds 2^(j0−i) to L. L, found once, gives every pass.
    mpz_class L = log_base_two_power(w, zs, 0, static_cast<std::size_t>(j0), p);
    while (w != 1) {
        const long twos = static_cast<long>(mpz_scan1(L.get_mpz_t(), 0));
        // An odd L, or none left below 2^j0, only for a modulus that is not prime.
        if (twos == 0 || twos >= j0)
            break;
        const long i = j0 - twos;
        const mpz_class& b = zs[static_cast<std::size_t>(twos - 1)];
        const mpz_class& z = zs[static_cast<std::size_t>(twos)];
        v = v * b % p;
        w = w * z % p;
        mpz_class carry;
        mpz_setbit(carry.get_mpz_t(), static_cast<mp_bitcnt_t>(twos));
        L += carry;
        base.values = {z, w, v, b};
        base.i = j;
        base.j = i;
        j = i;
        report(base);
    }
    return v;
}

// A root of c modulo the odd prime p, (c/p) = 1.
mpz_class root_modulo_prime(const mpz_class& c, const mpz_class& p, step base, const reporter& report)
{
    const unsigned long eighth = mpz_fdiv_ui(p.get_mpz_t(), 8);
    if (eighth % 4 == 3) {
        const mpz_class r = power(c, (p + 1) / 4, p);
        base.kind = step_kind::power_root;
        base.values = {c, r};
        report(base);
        return r;
    }
    if (eighth == 5) {
        // (2/p) = −1 makes t = 2c·b^2 = (2c)^((p−1)/4) a square root of
        // (2c)^((p−1)/2) = −1, so (c·b·(t − 1))^2 = c^2·b^2·(−2t) = −c·t^2 = c.
        const mpz_class two_c = 2 * c % p;
        const mpz_class b = power(two_c, (p - 5) / 8, p);
        const mpz_class t = two_c * b % p * b % p;
        const mpz_class r = mod(c * b % p * (t - 1), p);
        base.kind = step_kind::atkin;
        base.values = {c, b, t, r};
        report(base);
        return r;
    }
    return tonelli_shanks(c, p, base, report);
}

// The roots of the unit c modulo p^k for odd p: none when (c/p) = −1, else
// two, the root modulo p lifted one power at a time by Hensel's step
// r − (r^2 − c)·d, d the inverse of 2r modulo p.
std::vector<mpz_class> unit_roots_odd(const mpz_class& c, const mpz_class& p, unsigned long k, step base,
                                      const reporter& report)
{
    const mpz_class c1 = mod(c, p);
    base.kind = step_kind::legendre;
    base.symbol = legendre(c1, p);
    base.values = {c1};
    report(base);
    if (base.symbol != 1)
        return {};
    base.symbol = 0;
    mpz_class r = root_modulo_prime(c1, p, base, report);
    mpz_class other = p - r;
    base.kind = step_kind::prime_root;
    base.values = {r, other};
    report(base);
    if (k == 1)
        return r < other ? std::vector<mpz_class>{r, other} : std::vector<mpz_class>{other, r};
    const mpz_class d = inverse(2 * r, p);
    const mpz_class e = inverse(2 * other, p);
    mpz_class P = p;
    for (unsigned long i = 2; i <= k; ++i) {
        P *= p;
        const mpz_class lifted = mod(r - (r * r - c) * d, P);
        const mpz_class lifted_other = mod(other - (other * other - c) * e, P);
        base.kind = step_kind::hensel;
        base.i = static_cast<long>(i);
        base.values = {r, d, lifted, other, e, lifted_other};
        report(base);
        r = lifted;
        other = lifted_other;
    }
    std::vector<mpz_class> roots = {r, other};
    std::sort(roots.begin(), roots.end());
    return roots;
}

// The roots of the odd c modulo 2^k: 1 modulo 2; 1 and 3 modulo 4 when
// c ≡ 1 (mod 4); from 2^3 on, four when c ≡ 1 (mod 8): the kept root x, odd
// and below 2^(i−1), gains 2^(i−2) when x^2 ≢ c (mod 2^i), since
// (x + 2^(i−2))^2 ≡ x^2 + 2^(i−1) (mod 2^i) for odd x and i ≥ 4.
std::vector<mpz_class> unit_roots_two(const mpz_class& c, unsigned long k, step base, const reporter& report)
{
    base.kind = step_kind::two_small;
    const unsigned long first = std::min(k, 3UL);
    base.i = static_cast<long>(first);
    const unsigned long low = mpz_fdiv_ui(c.get_mpz_t(), 8);
    if (first == 1)
        base.values = {1};
    else if (first == 2 && low % 4 == 1)
        base.values = {1, 3};
    else if (first == 3 && low == 1)
        base.values = {1, 3, 5, 7};
    report(base);
    if (base.values.empty() || k <= 3)
        return base.values;
    mpz_class x = 1;
    mpz_class M = 8;
    for (unsigned long i = 4; i <= k; ++i) {
        const mpz_class half = M;
        M *= 2;
        const mpz_class old = x;
        if (mod(x * x - c, M) != 0)
            x += half / 2;
        base.kind = step_kind::two_lift;
        base.i = static_cast<long>(i);
        base.values = {old, x, x, half - x, half + x, M - x};
        std::sort(base.values.begin() + 2, base.values.end());
        report(base);
    }
    return {base.values.begin() + 2, base.values.end()};
}

} // namespace

local_roots roots_modulo_prime_power(const mpz_class& a, const mpz_class& p, unsigned long k, const reporter& report)
{
    local_roots found;
    found.p = p;
    found.k = k;
    found.q = power(p, k);
    const mpz_class c = mod(a, found.q);
    step base = at(step_kind::prime_power, p, k, found.q, c);
    report(base);
    if (c == 0) {
        // x^2 ≡ 0 (mod p^k) exactly when p^⌈k/2⌉ divides x.
        found.m = power(p, (k + 1) / 2);
        found.base = {0};
        base.kind = step_kind::all_zero;
        base.values = {found.m};
        report(base);
    } else {
        mpz_class unit;
        const long e = static_cast<long>(mpz_remove(unit.get_mpz_t(), c.get_mpz_t(), p.get_mpz_t()));
        std::vector<mpz_class> roots;
        if (e % 2 == 1) {
            // x^2 ≡ c, c ≠ 0, gives x^2 and c the same power of p, an even one.
            base.kind = step_kind::odd_valuation;
            base.i = e;
            base.values = {unit};
            report(base);
            found.m = found.q;
        } else {
            // x = p^(e/2)·y with y a root of unit modulo p^(k−e), taken modulo p^(k−e/2).
            const unsigned long rest = k - static_cast<unsigned long>(e);
            step inner = base;
            if (e > 0) {
                base.kind = step_kind::even_valuation;
                base.i = e;
                base.values = {unit, power(p, rest)};
                report(base);
                inner = at(step_kind::prime_power, p, rest, power(p, rest), unit);
                inner.inner = true;
            }
            const std::vector<mpz_class> unit_roots = p == 2 ? unit_roots_two(unit, rest, inner, report)
                                                             : unit_roots_odd(unit, p, rest, inner, report);
            const mpz_class scale = power(p, static_cast<unsigned long>(e / 2));
            found.m = power(p, k - static_cast<unsigned long>(e / 2));
            for (const mpz_class& y : unit_roots)
                found.base.push_back(scale * y);
        }
    }
    found.count = found.base.size() * (found.q / found.m);
    base = at(step_kind::local, p, k, found.q, c);
    base.roots = &found;
    report(base);
    return found;
}

mpz_class count(std::span<const local_roots> local)
{
    mpz_class K = 1;
    for (const local_roots& roots : local)
        K *= roots.count;
    return K;
}

std::vector<mpz_class> expand(const local_roots& local)
{
    std::vector<mpz_class> all;
    const mpz_class lifts = local.q / local.m;
    for (mpz_class t = 0; t < lifts; ++t)
        for (const mpz_class& r : local.base)
            all.push_back(r + t * local.m);
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<mpz_class> combine(std::span<const local_roots> local)
{
    // x ≡ r (mod M) and x ≡ s (mod q) give x = r + M·((s − r)·M^(−1) mod q).
    std::vector<mpz_class> roots = {0};
    mpz_class M = 1;
    for (const local_roots& here : local) {
        const std::vector<mpz_class> own = expand(here);
        const mpz_class to_q = inverse(M % here.q, here.q);
        std::vector<mpz_class> next;
        next.reserve(roots.size() * own.size());
        for (const mpz_class& r : roots)
            for (const mpz_class& s : own)
                next.push_back(r + M * mod((s - r) * to_q, here.q));
        roots = std::move(next);
        M *= here.q;
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace sqrt_mod
