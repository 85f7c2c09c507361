#include "residues_133.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"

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
        console::print(" %d ", j);
        if (units < capacity)
            squares[units] = j * j % n;
        ++units;
    }
    if (units > capacity) {
        console::print("\n\n %zu unites modulo %d : les tableaux n'en tiennent que %zu ", units, n, capacity);
        return;
    }

    sort_by_exchange(squares.first(units));
    console::print("\n\n");

    // Each residue has four square roots (two modulo p times two modulo q), so
    // the sorted squares come in runs of four.
    int residues = 0;
    for (std::size_t k = 0; k < units; k += 4) {
        console::print(" %d ", squares[k]);
        ++residues;
    }
    console::print(" \n Nombre de carres = %d ", residues);
    if (residues != (p - 1) * (q - 1) / 4)
        console::print(" *******");
    console::print("\n\n");

    // Upwards, each slot 4j is read before slot j <= 4j is overwritten.
    for (int j = 0; j < residues; ++j) {
        squares[j] = squares[4 * j];
        if (j == 15)
            console::print("\n");
        console::print(" %d ", squares[j]);
    }
    console::print("\n\n");

    for (int j = 0; j < residues; ++j) {
        fourth_powers[j] = squares[j] * squares[j] % n;
        if (j == 13)
            console::print("\n");
        console::print(" %d ", fourth_powers[j]);
    }
}
