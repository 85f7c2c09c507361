// What --explain says of each step of sqrt_halving_sieved: where the prime
// comes from, then the halving as sqrt_halving_small tells it.
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "sqrt_halving_sieved.h"

namespace {

constexpr auto kind = explain::products::plain;

// The first prime 1 mod 256 from start_index on: p - 1 then has at least
// eight factors 2, so p = 1 mod 4 and there are at least seven halvings.
void explain_choice(const prime_choice& choice, int p)
{
    // The quotient p / 256 drops the remainder 1: 36097 / 256 gives 141, and 141 · 256 + 1 is
    // 36097 again.
    console::explain("The sieve lists the %d primes up to %d, 2 at index 0; from index %d on, the first that is 1 "
                     "modulo 256 is at index %d: %d = %d · 256 + 1.",
                     choice.count, SIEVE_LIMIT, choice.start_index, choice.index, p, p / 256);
    console::explain("So p − 1 has at least eight factors 2, and p ≡ 1 (mod 4) as the halving needs.");
}

// Why no prime is chosen: the last prime 1 mod 256 comes before start_index.
void explain_no_choice(const prime_choice& choice)
{
    console::explain("\"aucun premier egal a 1 [256] a partir de l'indice %d\" means: no prime equal to 1 modulo 256 "
                     "(\"[256]\") from index %d on, so there is no modulus and no root is sought.",
                     choice.start_index, choice.start_index);
    // Nothing from start_index on is 1 modulo 256, so this backward scan can stop only before
    // start_index. It ends at -1 when the list holds no such prime or is empty, and count tells
    // those two cases apart below.
    int last = choice.count - 1;
    while (last >= 0 && choice.table[last] % 256 != 1)
        --last;
    if (last >= 0)
        console::explain("The sieve lists the %d primes up to %d, 2 at index 0; the last that is 1 modulo 256 is at "
                         "index %d, before %d: %d = %d · 256 + 1.",
                         choice.count, SIEVE_LIMIT, last, choice.start_index, choice.table[last],
                         choice.table[last] / 256);
    else if (choice.count > 0)
        console::explain("None of the %d primes the sieve lists is 1 modulo 256; the largest: %s.", choice.count,
                         explain::congruence(std::to_string(choice.table[choice.count - 1]),
                                             std::to_string(choice.table[choice.count - 1] % 256), 256)
                             .c_str());
    else
        console::explain("The sieve lists no prime, so there is none to choose.");
}

// Turns one report into its explanation. The caller owns last, which carries the latest halving
// from one call to the next: the halving stage writes it and the root stage reads it, so the
// reports must arrive in the order of the method.
void narrate(const halving_sieved_step& s, arith::halving_step& last)
{
    switch (s.stage) {
    case halving_sieved_stage::no_prime:
        explain_no_choice(*s.choice);
        break;
    case halving_sieved_stage::header:
        // A null choice means that p was given directly, so there is no sieve to speak of; the
        // opening stage picks its wording by the same test.
        if (s.choice)
            explain_choice(*s.choice, s.p);
        console::explain("We seek a square root of %d modulo %d, an x with x^2 ≡ %d (mod %d), by exponent halving, "
                         "which needs an odd prime modulus ≡ 1 (mod 4).",
                         s.a, s.p, s.a, s.p);
        explain::halving_legend("Racine carree de a modulo p = r");
        explain::prime_words();
        break;
    case halving_sieved_stage::not_1_mod_4:
        // For p = 4k + 3, (p − 1) / 2 = 2k + 1 is odd: p = 7 gives exp1 = 3, which has no exact
        // half.
        console::explain("\"n'est pas egal a 1 [8]\": is not 1 modulo 8, though what is tested is %s: exp1 = %d − 1 "
                         "over 2 = %d is odd from the start, so the halving cannot begin.",
                         explain::congruence(std::to_string(s.p), "3", 4).c_str(), s.p, (s.p - 1) / 2);
        break;
    case halving_sieved_stage::not_square:
        explain::criterion(s.a, s.p, kind);
        break;
    case halving_sieved_stage::nonresidue:
        explain::nonresidue(s.a, s.h, s.p, kind);
        break;
    case halving_sieved_stage::opening:
        explain::halving_opening(s.a, s.h, s.p, kind,
                                 s.choice ? "this program's p is 1 modulo 256" : "this run's p is 1 modulo 4");
        break;
    case halving_sieved_stage::halving:
        // A copy is taken, not the pointer, because s.halving is null again by the time the root
        // stage needs the final exponents.
        last = *s.halving;
        explain::halving(last);
        break;
    case halving_sieved_stage::root:
        explain::halving_root(last, s.r, s.square);
        break;
    case halving_sieved_stage::false_root:
        console::explain("FAUX: squaring %d gives %d modulo %d, not %d.", s.r, s.square, s.p, s.a);
        break;
    }
}

} // namespace

void run_halving_root(int p, int a)
{
    // Without --explain the method runs with an empty report, so the transcript comes out alone.
    if (!console::explaining()) {
        halving_root_of(p, a, nullptr, nullptr);
        return;
    }
    arith::halving_step last{};
    // The null choice marks p as given. The lambda may hold last by reference because the method
    // makes its reports before it returns.
    halving_root_of(p, a, nullptr, [&last](const halving_sieved_step& s) { narrate(s, last); });
}

void run_sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a)
{
    // The same two paths as run_halving_root, but the method sieves the table and chooses p
    // itself, so the reports can also carry the no_prime stage.
    if (!console::explaining()) {
        sqrt_halving_sieved(table, limit, start_index, a, nullptr);
        return;
    }
    arith::halving_step last{};
    sqrt_halving_sieved(table, limit, start_index, a, [&last](const halving_sieved_step& s) { narrate(s, last); });
}
