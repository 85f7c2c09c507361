#include "sqrt_halving_sieved.h"

#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(const arith::halving_step& s)
{
    console::print("\n\n exp1= %5.d   exp2 = %5.d", s.exp1, s.exp2);
    console::print("   %d^%d . %d^%d = %d", s.a, s.exp1, s.h, s.exp2, s.product);
    explain::halving(s, explain::products::plain);
}

// The index of the first zero entry, which ends the packed list; the table's
// size when it holds no zero.
int packed_count(std::span<const int> table)
{
    const int size = static_cast<int>(table.size());
    int count = 0;
    while (count < size && table[count] != 0)
        ++count;
    return count;
}

// The index of the first prime of the packed list, from start_index on, that
// is 1 mod 256; -1 when there is none.
int chosen_index(std::span<const int> table, int start_index)
{
    const int count = packed_count(table);
    for (int i = start_index; i < count; ++i)
        if (table[i] % 256 == 1)
            return i;
    return -1;
}

// Where the prime came from, for the explanation of the header.
struct prime_choice {
    int start_index;
    int index;
    int count;
};

// The first prime 1 mod 256 from start_index on: p - 1 then has at least
// eight factors 2, so p = 1 mod 4 and there are at least seven halvings.
void explain_choice(const prime_choice& choice, int p)
{
    console::explain("The sieve lists %d primes, 2 at index 0; from index %d on the first that is 1 modulo 256 is at "
                     "index %d: %d = %d · 256 + 1.",
                     choice.count, choice.start_index, choice.index, p, p / 256);
}

// Why no prime is chosen: the last prime 1 mod 256 comes before start_index.
void explain_no_choice(std::span<const int> table, int start_index)
{
    const int count = packed_count(table);
    int last = count - 1;
    while (last >= 0 && table[last] % 256 != 1)
        --last;
    if (last >= 0)
        console::explain("The sieve lists %d primes, 2 at index 0; the last that is 1 modulo 256 is at index %d, "
                         "before %d: %d = %d · 256 + 1.",
                         count, last, start_index, table[last], table[last] / 256);
    else if (count > 0)
        console::explain("None of the %d primes the sieve lists is 1 modulo 256; the largest: %s.", count,
                         explain::congruence(std::to_string(table[count - 1]), std::to_string(table[count - 1] % 256), 256)
                             .c_str());
    else
        console::explain("The sieve lists no prime, so there is none to choose.");
}

// The transcript for the odd prime p, with the choice of p when it came from
// the sieve.
void halving_transcript(int p, int a, const prime_choice* choice)
{
    console::print("\n  p = %d ", p);
    if (console::explaining()) {
        if (choice)
            explain_choice(*choice, p);
        console::explain("We seek a square root of %d modulo %d by exponent halving, for a prime modulus that is 1 "
                         "modulo 4: %s.",
                         a, p, explain::congruence(std::to_string(p), std::to_string(p % 4), 4).c_str());
    }
    console::print("   a = %d\n\n", a);
    if (p % 4 == 3) {
        console::print(" %d n'est pas egal a 1 [8] ", p);
        if (console::explaining())
            console::explain("%s and %d − 1 = 2 · %d: the exponent of a is odd from the start, so the halving "
                             "cannot begin (the test is modulo 4, despite the [8]).",
                             explain::congruence(std::to_string(p), "3", 4).c_str(), p, (p - 1) / 2);
        return;
    }
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        if (console::explaining())
            explain::criterion(a, p, explain::products::plain);
        return;
    }
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);
    if (console::explaining()) {
        explain::criterion(a, p, explain::products::plain);
        console::explain("h is the least non-residue: %s%s.", explain::nonresidue_claims(h, p, explain::products::plain).c_str(),
                         arith::mod_pow(h, (p - 1) / 2, p) == p - 1 ? ", the −1 that repairs a halving" : "");
    }

    // For a prime p the opening product a^((p-1)/2) . h^(p-1) is 1 by Euler
    // and Fermat.
    const int exp1 = (p - 1) / 2;
    const int exp2 = p - 1;
    const int opening = arith::mod_pow(a, exp1, p) * arith::mod_pow(h, exp2, p) % p;
    if (opening == 1) {
        console::print("\n\n exp1= %4.d   exp2 = %5.d", exp1, exp2);
        console::print("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
        if (console::explaining())
            explain::halving_opening(a, h, p, explain::products::plain);
    }
    const int r = arith::halving_root(a, h, p, print_halving);
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (console::explaining())
        explain::halving_root(a, h, r, p, explain::products::plain);
    if (arith::reduce_by_subtraction(r * r, p) != a) {
        console::print("FAUX");
        console::explain("FAUX: the check failed, which only a modulus that is not a prime 1 modulo 4, or a number "
                         "not below it, can cause.");
    }
}

} // namespace

int choose_prime(std::span<const int> table, int start_index)
{
    const int i = chosen_index(table, start_index);
    return i >= 0 ? table[i] : 0;
}

void run_halving_root(int p, int a)
{
    halving_transcript(p, a, nullptr);
}

void run_sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a)
{
    arith::sieve_primes(table, limit);
    const prime_choice choice{start_index, chosen_index(table, start_index), packed_count(table)};
    if (choice.index < 0) {
        console::print("\n  aucun premier egal a 1 [256] a partir de l'indice %d ", start_index);
        if (console::explaining())
            explain_no_choice(table, start_index);
        return;
    }
    halving_transcript(table[choice.index], a, &choice);
}
