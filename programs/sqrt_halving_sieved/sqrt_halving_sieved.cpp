/*
 * Sieves a table of primes, picks the first one from a given index on that is 1 modulo 256, and
 * extracts a square root modulo it by exponent halving. The sieve must run before the search,
 * which takes the first zero entry as the end of the list. The halving part also works alone on a
 * given p, with a null choice. Both parts print the transcript line first and then hand a step
 * record to the optional report.
 */
#include "sqrt_halving_sieved.h"

#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// The index of the first zero entry, which ends the packed list; the table's
// size when it holds no zero.
int packed_count(std::span<const int> table)
{
    const int size = static_cast<int>(table.size());
    int count = 0;
    // The size test comes first, so a table with no zero entry is not read past its end.
    while (count < size && table[count] != 0)
        ++count;
    return count;
}

// The index of the first prime of the packed list, from start_index on, that
// is 1 mod 256; -1 when there is none.
int chosen_index(std::span<const int> table, int start_index)
{
    const int count = packed_count(table);
    // A start_index at or beyond count skips the loop and gives -1. The index must not be
    // negative, as nothing here tests it.
    for (int i = start_index; i < count; ++i)
        if (table[i] % 256 == 1)
            return i;
    return -1;
}

} // namespace

int choose_prime(std::span<const int> table, int start_index)
{
    const int i = chosen_index(table, start_index);
    // 0 can stand for "none" because a zero entry ends the list and so is not among its primes.
    return i >= 0 ? table[i] : 0;
}

void halving_root_of(int p, int a, const prime_choice* choice, const halving_sieved_report& report)
{
    halving_sieved_step step{};
    step.choice = choice;
    step.p = p;
    step.a = a;
    const auto tell = [&](halving_sieved_stage stage) {
        step.stage = stage;
        if (report)
            report(step);
    };
    console::print("\n  p = %d ", p);
    tell(halving_sieved_stage::header);
    console::print("   a = %d\n\n", a);
    // This must precede the halving: with p = 3 mod 4 the exponent (p - 1) / 2 is odd and cannot
    // be halved exactly.
    if (p % 4 == 3) {
        console::print(" %d n'est pas egal a 1 [8] ", p);
        tell(halving_sieved_stage::not_1_mod_4);
        return;
    }
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        tell(halving_sieved_stage::not_square);
        return;
    }
    const int h = arith::least_nonresidue(p);
    step.h = h;
    console::print(" h = %d ", h);
    tell(halving_sieved_stage::nonresidue);

    // For a prime p the opening product a^((p-1)/2) . h^(p-1) is 1 by Euler
    // and Fermat.
    const int exp1 = (p - 1) / 2;
    const int exp2 = p - 1;
    // The product is formed whole before % p, so (p - 1)^2 must fit an int: for 36097 it is
    // 36096^2 = 1302921216.
    const int opening = arith::mod_pow(a, exp1, p) * arith::mod_pow(h, exp2, p) % p;
    if (opening == 1) {
        console::print("\n\n exp1= %4.d   exp2 = %5.d", exp1, exp2);
        console::print("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
        tell(halving_sieved_stage::opening);
    }
    step.r = arith::halving_root(a, h, p, [&](const arith::halving_step& s) {
        console::print("\n\n exp1= %5.d   exp2 = %5.d", s.exp1, s.exp2);
        console::print("   %d^%d . %d^%d = %d", s.a, s.exp1, s.h, s.exp2, s.product);
        step.halving = &s;
        tell(halving_sieved_stage::halving);
    });
    // The halving step was lent for the callback only; later reports must not reach it.
    step.halving = nullptr;
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, step.r);
    step.square = arith::reduce_by_subtraction(step.r * step.r, p);
    tell(halving_sieved_stage::root);
    if (step.square != a) {
        console::print("FAUX");
        tell(halving_sieved_stage::false_root);
    }
}

void sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a, const halving_sieved_report& report)
{
    arith::sieve_primes(table, limit);
    // The initialisers read the table just sieved. The step keeps a pointer to this local, which
    // stays alive until the method returns.
    const prime_choice choice{table, packed_count(table), start_index, chosen_index(table, start_index)};
    if (choice.index < 0) {
        console::print("\n  aucun premier egal a 1 [256] a partir de l'indice %d ", start_index);
        if (report) {
            // With no prime there is no p, h or root: those fields stay zero, and a listener
            // should read just choice and a.
            halving_sieved_step step{};
            step.stage = halving_sieved_stage::no_prime;
            step.choice = &choice;
            step.a = a;
            report(step);
        }
        return;
    }
    halving_root_of(table[choice.index], a, &choice, report);
}
