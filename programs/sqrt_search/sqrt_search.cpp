#include "sqrt_search.h"


#include "arith/arith.h"
#include "console/transcript.h"

void run_sqrt_search(const sqrt_search_instance& instance)
{
    console::print("  %d ", arith::smallest_square_root(instance.a, instance.m));
}
