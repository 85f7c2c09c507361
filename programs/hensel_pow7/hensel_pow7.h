// The two square roots of a number modulo a prime, lifted to its powers by
// Hensel's lemma.
#pragma once

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct hensel_pow7_instance {
    int n;
    int p;
    int k;
};

// Prints "\n *a b" with the first root a of number modulo p among 1 .. p - 1
// and b = p - a, "\n **c d" with the inverses of 2a and 2b modulo p, then for
// i = 2 .. last the line "\n p^i = P  " and the two roots lifted to P = p^i,
// each followed by its failed checks: "   FAUX" when P - a != b, "   FFAUX"
// when a^2 != number mod P, "   FFFAUX" when b^2 != number mod P.
// number is a nonzero square modulo p (the check refuses any other); a
// non-residue leaves a = p and b = 0 (so both inverses are 0): nothing is
// lifted and every stage shows its failures.
// 2 <= p <= 46340 and p^last <= 2^31 - 1: every product is exact in 64 bits.
void run_hensel_pow7(const hensel_pow7_instance& instance);

// The largest last exponent: p >= 3 and 3^19 = 1162261467 <= 2^31 - 1 < 3^20.
constexpr int LAST_EXPONENT_MAX = 19;

// The instance: n, p, then the last exponent k (2, 7 and 8 compiled in). p is
// an odd prime, so that 2r is invertible modulo p; p^k <= 2^31 - 1, as the
// moduli are ints (so p <= arith::PLAIN_FACTOR_MAX, for p^2); and 1 <= n < p: the
// search compares r^2 mod p with n itself, and a multiple of p has no root of
// the lemma's kind (2r = 0 mod p); n is a square modulo p, since the lemma
// lifts a root that exists. The int bound also bounds the work: a stage makes
// fewer than p^(k-1) additions, and the slowest instance, 2 modulo 7^11,
// takes about 0.13 s.
console::objection<hensel_pow7_instance> hensel_pow7_check(const hensel_pow7_instance& instance);
