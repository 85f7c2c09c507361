#include "residues_133.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "arith/arith.h"

namespace {

// Exchange sort: position a receives the least of the entries a .. end; equal
// entries are never swapped.
void sort_by_exchange(std::span<int> values)
{
    const std::size_t count = values.size();
    for (std::size_t a = 0; a + 1 < count; ++a)
        for (std::size_t b = a + 1; b < count; ++b)
            if (values[a] > values[b])
                std::swap(values[a], values[b]);
}

} // namespace

void run_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers)
{
    // The residue count is a quarter of the unit count, rounded up.
    const std::size_t capacity = std::min(squares.size(), 4 * fourth_powers.size());
    std::size_t units = 0;
    for (int j = 1; j < n; ++j) {
        if (arith::binary_gcd(j, n) != 1)
            continue;
        std::printf(" %d ", j);
        if (units < capacity)
            squares[units] = j * j % n;
        ++units;
    }
    if (units > capacity) {
        std::printf("\n\n %zu unites modulo %d : les tableaux n'en tiennent que %zu ", units, n, capacity);
        return;
    }

    sort_by_exchange(squares.first(units));
    std::puts("\n");

    // Each residue has four square roots (two modulo p times two modulo q), so
    // the sorted squares come in runs of four.
    int residues = 0;
    for (std::size_t k = 0; k < units; k += 4) {
        std::printf(" %d ", squares[k]);
        ++residues;
    }
    std::printf(" \n Nombre de carres = %d ", residues);
    if (residues != (p - 1) * (q - 1) / 4)
        std::printf(" *******");
    std::puts("\n");

    // Upwards, each slot 4j is read before slot j <= 4j is overwritten.
    for (int j = 0; j < residues; ++j) {
        squares[j] = squares[4 * j];
        if (j == 15)
            std::putchar('\n');
        std::printf(" %d ", squares[j]);
    }
    std::puts("\n");

    for (int j = 0; j < residues; ++j) {
        fourth_powers[j] = squares[j] * squares[j] % n;
        if (j == 13)
            std::putchar('\n');
        std::printf(" %d ", fourth_powers[j]);
    }
}

console::objection<residues_133_instance> residues_133_check(const residues_133_instance& instance)
{
    const int n = instance.n;
    const int p = arith::smallest_prime_factor(n);
    const int q = n / p;
    if (p == 2 || q <= p || !arith::is_odd_prime(q))
        return {&residues_133_instance::n, "doit etre le produit de deux nombres premiers impairs distincts"};
    if ((p - 1) * (q - 1) > UNITS_MAX)
        return {&residues_133_instance::n, "a plus de " + std::to_string(UNITS_MAX) + " unites, plus que les tableaux n'en tiennent"};
    return {};
}
