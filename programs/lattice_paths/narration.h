// What --explain says of each page of the lattice paths' gallery.
#pragma once

#include "lattice_paths.h"

// The paragraph of a page, written out at once so that it shows with the
// page, on a pipe too: the page, the paths it holds and, on the first page,
// what a path is, why there are C(m + n, m) and how the next one is found.
void narrate_page(const lattice_paths_instance& grid, int page, int pages, int figures, int before, int total);
