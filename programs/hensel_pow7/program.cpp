// hensel_pow7: the two square roots of 2 modulo 7 lifted to 7^2, ..., 7^8, or
// those of the user's n modulo the user's p lifted to p^k.
#include <cstdint>
#include <limits>
#include <string>

#include "about.h"
#include "arith/arith.h"
#include "hensel_pow7.h"

namespace {

using instance = hensel_pow7_instance;
constexpr std::array fields{
    console::field<instance>{"n", &instance::n, 2, 1, arith::PLAIN_FACTOR_MAX - 1, "le nombre dont on cherche les racines carrees",
         "the number whose square roots are sought"},
    console::field<instance>{"p", &instance::p, 7, 3, arith::PLAIN_FACTOR_MAX, "le nombre premier impair dont on prend les puissances",
         "the odd prime whose powers are taken"},
    console::field<instance>{"k", &instance::k, 8, 2, LAST_EXPONENT_MAX, "l'exposant de la derniere puissance p^k",
         "the exponent of the last power p^k"},
};

// The instance: n, p, then the last exponent k (2, 7 and 8 compiled in). p is
// an odd prime, so that 2r is invertible modulo p; p^k <= 2^31 - 1, as the
// moduli are ints (so p <= arith::PLAIN_FACTOR_MAX, for p^2); and 1 <= n < p: the
// search compares r^2 mod p with n itself, and a multiple of p has no root of
// the lemma's kind (2r = 0 mod p); n is a square modulo p, since the lemma
// lifts a root that exists. The int bound also bounds the work: a stage makes
// fewer than p^(k-1) additions, and the slowest instance, 2 modulo 7^11,
// takes about 0.13 s.
console::objection<instance> check(const instance& x)
{
    const int n = x.n;
    const int p = x.p;
    const int k = x.k;
    if (!arith::is_odd_prime(p))
        return {&instance::p, "doit etre un nombre premier impair"};
    if (n >= p)
        return {&instance::n, "doit etre inferieur a p"};
    // Hensel's lemma lifts a root r of x^2 = n modulo p with 2r invertible:
    // n must be a square modulo p, and 1 <= n < p makes it a nonzero one.
    if (arith::euler_criterion(n, p) != 1)
        return {&instance::n, "doit etre un carre non nul modulo p"};
    // p^k in 64 bits, stopped once it passes the int range: p <= 46340 keeps it exact.
    std::int64_t power = 1;
    for (int i = 0; i < k && power <= std::numeric_limits<int>::max(); ++i)
        power *= p;
    if (power > std::numeric_limits<int>::max())
        return {&instance::k, "p^k doit etre au plus " + std::to_string(std::numeric_limits<int>::max())};
    return {};
}

} // namespace

const console::descriptor console::program = console::describe<fields, check, run_hensel_pow7>(
    "hensel_pow7", console::program_kind::console, "p an odd prime, n < p a nonzero square modulo p, p^k ≤ 2^31 − 1", program_about);
