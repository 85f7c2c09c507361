#include "sqrt_search.h"

#include <cstdint>
#include <cstdio>

int sqrt_mod_search(int a, int m)
{
    // i * i fits in 32 bits only while m <= 46341; the 64-bit square keeps
    // the search exact for every int modulus.
    for (int i = 1; i < m; ++i)
        if (static_cast<std::int64_t>(i) * i % m == a)
            return i;
    return -1;
}

void run_sqrt_search(int a, int m)
{
    std::printf("  %d ", sqrt_mod_search(a, m));
}

const parameter sqrt_search_parameters[2] = {
    {"a", 5, 0, SEARCH_MODULUS_MAX - 1, "le nombre dont on cherche la plus petite racine carree"},
    {"m", 11, 2, SEARCH_MODULUS_MAX, "le module"},
};

refusal sqrt_search_check(std::span<const int> instance)
{
    if (instance[0] >= instance[1])
        return {0, "doit etre inferieur a m"};
    return accepted;
}
