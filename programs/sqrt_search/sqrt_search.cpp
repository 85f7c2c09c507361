#include "sqrt_search.h"

#include <cstdio>

#include "arith/arith.h"

void run_sqrt_search(const sqrt_search_instance& instance)
{
    std::printf("  %d ", arith::smallest_square_root(instance.a, instance.m));
}

console::objection<sqrt_search_instance> sqrt_search_check(const sqrt_search_instance& instance)
{
    if (instance.a >= instance.m)
        return {&sqrt_search_instance::a, "doit etre inferieur a m"};
    return {};
}
