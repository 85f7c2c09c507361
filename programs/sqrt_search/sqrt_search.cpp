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
