// Gallery of the monotone lattice paths across an m by n grid of cells: m
// steps right and n steps up, C(m + n, m) paths (70 for the 4 by 4 grid).
#pragma once

#include "raster/layout.h"

// The instance: the grid's width m and height n in cells (4 and 4 compiled in).
struct lattice_paths_instance {
    int m;
    int n;
};

// The largest grid: a side of at most 7 cells and m + n <= 10, so that a figure
// stays readable at 10 pixels a cell and the C(m + n, m) <= C(10, 5) = 252
// paths take at most three pages of the window.
constexpr int SIDE_MAX = 7;
constexpr int STEPS_MAX = 10;

// The tiles of the m by n grids: 10 pixels a cell, strokes 2 pixels either
// side of a grid line, 10 pixels between neighbouring grids across and 15
// down, the first grid's bottom-left corner at (10, 10 n + 10). At 4 by 4 these
// are the 15 by 10 tiles of the original gallery.
raster::tiling lattice_paths_tiling(const lattice_paths_instance& grid);

// The number of paths, by counting the arrangements the gallery draws.
int lattice_paths_count(const lattice_paths_instance& grid);

// What the gallery is told of its pages: before the first figure of each
// page, that page (from 1), the number of pages, the figures it holds, the
// figures before it and the figures in all.
using page_announcement = void (*)(int page, int pages, int figures, int before, int total);

// Draws into screen, from the colour mapping on: each path a black grid with
// red strokes, in lexicographic order of its steps (right before up), row by
// row and page by page. show() follows each figure (SDL_Flip in the program);
// wait() comes at each full page that more figures follow, and once after
// the last figure (wait_key_or_quit); announce() before each page.
void run_lattice_paths(const lattice_paths_instance& grid, void (*show)(), void (*wait)(),
                       page_announcement announce);
