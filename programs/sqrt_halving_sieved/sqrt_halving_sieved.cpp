#include "sqrt_halving_sieved.h"

#include <cstdio>
#include <string>

#include "arith/arith.h"

namespace {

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

// a^e1 . h^e2 mod p.
int power_product(int a, int e1, int h, int e2, int p)
{
    return arith::reduce_by_subtraction(arith::mod_pow(a, e1, p) * arith::mod_pow(h, e2, p), p);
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
    std::printf("\n  p = %d ", p);
    std::printf("   a = %d\n\n", a);
    if (p % 4 == 3) {
        std::printf(" %d n'est pas egal a 1 [8] ", p);
        return;
    }
    if (arith::euler_criterion(a, p) == -1) {
        std::printf(" %d n'est pas un carre ", a);
        return;
    }
    const int h = arith::least_nonresidue(p);
    std::printf(" h = %d ", h);

    int exp2 = p - 1;
    int exp1 = exp2 / 2;
    const int half = exp1;
    // For a prime p the opening product is 1 by Euler and Fermat.
    if (arith::mod_pow(a, exp1, p) * arith::mod_pow(h, exp2, p) % p == 1) {
        std::printf("\n\n exp1= %4.d   exp2 = %5.d", exp1, exp2);
        std::printf("   %d^%d . %d^%d = 1", a, exp1, h, exp2);
    }
    // p = 1 mod 4 makes the start exp1 even and positive, so halving ends at an odd exp1.
    while (exp1 % 2 == 0) {
        exp1 /= 2;
        exp2 /= 2;
        // 1 or p - 1; h^half = -1 restores a^exp1 . h^exp2 = 1.
        if (power_product(a, exp1, h, exp2, p) != 1)
            exp2 += half;
        std::printf("\n\n exp1= %5.d   exp2 = %5.d", exp1, exp2);
        std::printf("   %d^%d . %d^%d = %d", a, exp1, h, exp2, power_product(a, exp1, h, exp2, p));
    }

    const int r = power_product(a, (exp1 + 1) / 2, h, exp2 / 2, p);
    std::printf(" \n\n Racine carree de %d modulo %d = %d\n", a, p, r);
    if (arith::reduce_by_subtraction(r * r, p) != a)
        std::printf("FAUX");
}

void run_sqrt_halving_sieved(std::span<int> table, int limit, int start_index, int a)
{
    arith::sieve_primes(table, limit);
    const int p = choose_prime(table, start_index);
    if (p == 0) {
        std::printf("\n  aucun premier egal a 1 [256] a partir de l'indice %d ", start_index);
        return;
    }
    run_halving_root(p, a);
}

console::objection<sqrt_halving_sieved_instance> sqrt_halving_sieved_check(const sqrt_halving_sieved_instance& instance)
{
    // The prime that the run will choose, by the same sieve and the same choice
    // in a table of the check's own: arith::sieve_primes fills a fresh table once.
    static int table[PRIME_TABLE_SIZE];
    static bool sieved = false;
    if (!sieved) {
        arith::sieve_primes(table, SIEVE_LIMIT);
        sieved = true;
    }
    const int a = instance.a;
    const int p = choose_prime(table, instance.index);
    if (p != 0 && a >= p)
        return {&sqrt_halving_sieved_instance::a, "doit etre inferieur au premier choisi, " + std::to_string(p)};
    return {};
}
