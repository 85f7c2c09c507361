#include "sqrt_halving_sieved.h"

#include <string>

#include "arith/arith.h"
#include "console/transcript.h"

namespace {

// One halving: the two exponents and the product they give.
void print_halving(int a, int exp1, int h, int exp2, int product)
{
    console::print("\n\n exp1= %5.d   exp2 = %5.d", exp1, exp2);
    console::print("   %d^%d . %d^%d = %d", a, exp1, h, exp2, product);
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

} // namespace

int choose_prime(std::span<const int> table, int start_index)
{
    const int count = packed_count(table);
    for (int i = start_index; i < count; ++i)
        if (table[i] % 256 == 1)
            return table[i];
    return 0;
}

void run_halving_root(int p, int a)
{
    console::print("\n  p = %d ", p);
    console::print("   a = %d\n\n", a);
    if (p % 4 == 3) {
        console::print(" %d n'est pas egal a 1 [8] ", p);
        return;
    }
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);

    // For a prime p the opening product a^((p-1)/2) . h^(p-1) is 1 by Euler
    // and Fermat.
    const int exp1 = (p - 1) / 2;
    const int exp2 = p - 1;
    if (arith::mod_pow(a, exp1, p) * arith::mod_pow(h, exp2, p) % p == 1) {
        console::print("\n\n exp1= %4.d   exp2 = %5.d", exp1, exp2);
        console::print("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
    }
    const int r = arith::halving_root(a, h, p, print_halving);
    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (arith::reduce_by_subtraction(r * r, p) != a)
        console::print("FAUX");
}

void run_sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a)
{
    arith::sieve_primes(table, limit);
    const int p = choose_prime(table, start_index);
    if (p == 0) {
        console::print("\n  aucun premier egal a 1 [256] a partir de l'indice %d ", start_index);
        return;
    }
    run_halving_root(p, a);
}
