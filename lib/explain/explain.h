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

// Euler's criterion on a, as a square-root program applies it: 1 marks a
// square and −1 a non-square modulo a prime, which ends the run.
void criterion(int a, int p, products kind = products::plain);

// The search for the least non-residue h, as claims: the candidates below it
// give 1 (a long search shows its last candidate only), h does not.
std::string nonresidue_claims(int h, int p, products kind = products::plain);

// Exponent halving (arith::halving_root): the opening identity and how many
// halvings p - 1 allows, each halving as it is reported, and the root with its
// check by squaring.
void halving_opening(int a, int h, int p, products kind);
void halving(const arith::halving_step& step, products kind);
void halving_root(int a, int h, int r, int p, products kind);

} // namespace explain
