// What --explain says of each page of the self-avoiding walks' gallery, and
// of the count it prints at the end.
#pragma once

#include "self_avoiding_walks.h"

// The paragraph of a page, written out at once so that it shows with the
// page, on a pipe too: the page, the walks it holds and, on the first page,
// what a walk is, how the search finds each once, and why it ends.
void narrate_page(const self_avoiding_walks_instance& walks, int page, int pages, int figures, int before,
                  int total);

// The line "  Nombre(k)=N" that follows the last page.
void narrate_count(int k, int count);
