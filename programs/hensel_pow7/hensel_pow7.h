// The two square roots of a number modulo a prime, lifted to its powers by
// Hensel's lemma.
#pragma once

// The s in [0, m) with a * s = 1 mod m when a and m are coprime (m > 0), by
// the extended Euclidean algorithm; 0 when m = 1.
int mod_inverse(int a, int m);

// Prints "\n *a b" with the first root a of number modulo p among 1 .. p - 1
// and b = p - a, "\n **c d" with the inverses of 2a and 2b modulo p, then for
// i = 2 .. last the line "\n p^i = P  " and the two roots lifted to P = p^i,
// each followed by its failed checks: "   FAUX" when P - a != b, "   FFAUX"
// when a^2 != number mod P, "   FFFAUX" when b^2 != number mod P.
// When number has no root modulo p the search ends at a = p (so b = 0 and
// both inverses are 0): nothing is lifted and every stage shows its failures.
// 2 <= p <= 46340 and p^last <= 2^31 - 1: every product is exact in 64 bits.
void run_hensel_pow7(int number, int p, int last);
