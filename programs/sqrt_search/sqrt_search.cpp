#include "sqrt_search.h"

#include <cstdio>

#include "arith/arith.h"

void run_sqrt_search(const sqrt_search_instance& instance)
{
    std::printf("  %d ", arith::smallest_square_root(instance.a, instance.m));
}
