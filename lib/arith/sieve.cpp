#include "arith/arith.h"

#include <cstddef>

namespace arith {

namespace {

// The largest limit whose indexes 0 .. limit all lie in the table.
int clamp_limit(std::span<int> table, int limit)
{
    const auto last = static_cast<std::ptrdiff_t>(table.size()) - 1;
    return limit > last ? static_cast<int>(last) : limit;
}

// Fill 2 .. limit, then cross off every multiple 2i, 3i, ... of each prime
// base i with i*i <= limit (multiples already crossed are crossed again).
void fill_and_cross(std::span<int> table, int limit)
{
    for (int j = 2; j <= limit; ++j)
        table[j] = j;
    if (limit < 4)
        return;
    int i = 2;
    do {
        for (int m = 2 * i; m <= limit; m += i)
            table[m] = 0;
        // The next prime lies below 2i <= i*i <= limit: the scan stays inside.
        do
            ++i;
        while (table[i] == 0);
    } while (i * i <= limit);
}

} // namespace

void sieve_in_place(std::span<int> table, int limit)
{
    fill_and_cross(table, clamp_limit(table, limit));
}

void sieve_primes(std::span<int> table, int limit)
{
    limit = clamp_limit(table, limit);
    fill_and_cross(table, limit);
    // Entries 0 and 1 are 0, so every prime moves strictly down (k <= j - 2):
    // the copy is written before its old place is cleared and none is lost.
    int k = 0;
    for (int j = 0; j <= limit; ++j) {
        if (table[j] != 0) {
            table[k] = table[j];
            table[j] = 0;
            ++k;
        }
    }
}

} // namespace arith
