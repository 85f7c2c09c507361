#include "residues_133.h"

#include <algorithm>
#include <cstddef>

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

void list_residues_133(int p, int q, int n, std::span<int> squares, std::span<int> fourth_powers,
                       const residues_133_report& report)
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
    if (report.units)
        report.units(units);
    if (units > capacity) {
        console::print("\n\n %zu unites modulo %d : les tableaux n'en tiennent que %zu ", units, n, capacity);
        if (report.overflow)
            report.overflow(units, capacity);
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
    if (report.residues)
        report.residues(squares.first(units), residues);
    console::print(" \n Nombre de carres = %d ", residues);
    if (residues != (p - 1) * (q - 1) / 4)
        console::print(" *******");
    if (report.count)
        report.count(residues);
    console::print("\n\n");

    // Upwards, each slot 4j is read before slot j <= 4j is overwritten.
    const std::size_t count = static_cast<std::size_t>(residues);
    for (std::size_t j = 0; j < count; ++j) {
        squares[j] = squares[4 * j];
        if (j == 15) {
            if (report.residue_row)
                report.residue_row(squares.first(15), 0);
            console::print("\n");
        }
        console::print(" %d ", squares[j]);
    }
    if (report.residue_row && count > 0) {
        const std::size_t from = count > 15 ? 15 : 0;
        report.residue_row(squares.subspan(from, count - from), from);
    }
    console::print("\n\n");

    for (std::size_t j = 0; j < count; ++j) {
        fourth_powers[j] = squares[j] * squares[j] % n;
        if (j == 13) {
            if (report.square_row)
                report.square_row(squares.first(13), fourth_powers.first(13), 0, false);
            console::print("\n");
        }
        console::print(" %d ", fourth_powers[j]);
    }
    if (report.square_row && count > 0) {
        const std::size_t from = count > 13 ? 13 : 0;
        report.square_row(squares.subspan(from, count - from), fourth_powers.subspan(from, count - from), from, true);
    }
}
