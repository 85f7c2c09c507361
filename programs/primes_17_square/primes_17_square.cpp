#include "primes_17_square.h"

#include <cstddef>

#include "arith/arith.h"
#include "console/transcript.h"

void list_primes(std::span<int> table, int number, int limit, const primes_report* report)
{
    // A limit below 2 sieves nothing and leaves the list empty.
    if (limit >= 0 && static_cast<std::size_t>(limit) >= table.size()) {
        console::print("\n\n limite %d : le tableau n'a que %zu entrees ", limit, table.size());
        if (report != nullptr)
            report->beyond_table(report->context, limit, table.size());
        return;
    }
    arith::sieve_primes(table, limit);
    console::print("\n\n  %d est un carré pour p = ", number);
    // From index 1: the prime 2 is not examined. The list ends at its first
    // zero entry; a table of one entry has nothing at index 1.
    primes_list list{table, number, limit, 0, 0, 0};
    for (std::size_t i = 1; i < table.size() && table[i] != 0; ++i) {
        ++list.examined;
        if (arith::euler_criterion(number, table[i]) == 1) {
            console::print("%d ", table[i]);
            if (list.listed++ == 0)
                list.first_listed = table[i];
        }
    }
    if (report != nullptr)
        report->listed(report->context, list);
}
