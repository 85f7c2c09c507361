// The two square roots of a number modulo a prime, lifted to its powers by
// Hensel's lemma.
#pragma once

#include <functional>

#include "console/program.h"

// The instance, its parameters in the order the command line takes them.
struct hensel_pow7_instance {
    int n;
    int p;
    int k;
};

// What the lifting reports, each after its line is printed: the roots a, b
// modulo p, the inverses c, d of 2a, 2b, then at each stage i the roots a, b
// modulo P = p^i. An empty callable is not called.
struct hensel_pow7_report {
    std::function<void(int a, int b)> roots;
    std::function<void(int c, int d)> inverses;
    std::function<void(int i, int P, int a, int b)> stage;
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
void lift_hensel_pow7(const hensel_pow7_instance& instance, const hensel_pow7_report& report);

// r^2 = number modulo P, the square formed in 64 bits.
bool is_hensel_root(int r, int number, int P);

// The program's run: the lifting, with each line explained under --explain
// (narration.cpp).
void run_hensel_pow7(const hensel_pow7_instance& instance);

// The largest last exponent: p >= 3 and 3^19 = 1162261467 <= 2^31 - 1 < 3^20.
constexpr int LAST_EXPONENT_MAX = 19;
