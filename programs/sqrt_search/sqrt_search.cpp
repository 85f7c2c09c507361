/*
 * Runs the exhaustive search once, prints its answer, and then passes the same value to the report
 * if one is set.
 */
#include "sqrt_search.h"

#include "arith/arith.h"
#include "console/transcript.h"

void sqrt_search(const sqrt_search_instance& instance, const sqrt_search_report& report)
{
    const int root = arith::smallest_square_root(instance.a, instance.m);
    console::print("  %d ", root);
    if (report)
        report(root);
}
