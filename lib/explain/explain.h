// What --explain says of the steps that several programs share, and the
// claims it states in the notation the tests read: "A ≡ B (mod M)",
// "A = B", made of the instance's own numbers. Without --explain the
// functions that explain return at once, and nothing is printed.
#pragma once

#include <string>

#include "arith/arith.h"

namespace explain {

// printf into a string, for the pieces of an explanation line.
[[gnu::format(printf, 1, 2)]] std::string text(const char* format, ...);

// A number as a claim writes it: a minus sign U+2212, never "-".
std::string number(long long x);

// x as a residue modulo p is written in a claim: p - 1 as "−1".
std::string residue(int x, int p);

// "lhs ≡ rhs (mod m)".
std::string congruence(const std::string& lhs, const std::string& rhs, int m);

// "b^e".
std::string power(int b, int e);

// Which modular products the explanations form, as the program does: plain
// for moduli up to arith::PLAIN_MODULUS_MAX, guarded up to GUARDED_MODULUS_MAX.
enum class products { plain, guarded };

// Euler's power of x, "x^((p-1)/2) ≡ 1 or −1 (mod p)" (or its other value
// for a modulus that is not prime).
std::string euler_claim(int x, int p, products kind = products::plain);

// The words of a square-root program modulo an odd prime (square, square
// root, unit, quadratic residue, non-residue) and Euler's criterion, for its
// legend.
void prime_words();

// Euler's criterion on a, as a square-root program applies it: 1 marks a
// quadratic residue and −1 a non-residue, which has no root and ends the run.
void criterion(int a, int p, products kind = products::plain);

// The search for the least non-residue h, as claims: the candidates below it
// give 1 (a long search shows its last candidate only), h does not.
std::string nonresidue_claims(int h, int p, products kind = products::plain);

// The line "h = <h>": the least non-residue, after the criterion on a.
void nonresidue(int a, int h, int p, products kind);

// Exponent halving (arith::halving_root). The legend of the lines it prints,
// root_line being how the program writes its root, "Racine carree de a
// modulo p = r" or "Racine carree = r"; the opening identity, with why the
// halving works and stops (taken says which p the program takes); each
// halving as it is reported; and the root from the last halving reported.
void halving_legend(const char* root_line);
void halving_opening(int a, int h, int p, products kind, const char* taken);
void halving(const arith::halving_step& step);
void halving_root(const arith::halving_step& last, int r, int square);

} // namespace explain
