// Gallery of the k-step self-avoiding walks on the square lattice whose first
// step is up: by symmetry a quarter of all k-step walks (195 for k = 6).
#pragma once

#include "raster/layout.h"

// The instance: the number of steps k (6 compiled in).
struct self_avoiding_walks_instance {
    int k;
};

// The longest walks: k = 7 gives 543 walks in seven pages of the
// window at 5 pixels a step; k = 8 would give 1479 walks in 17 pages, more than
// a user pages through.
constexpr int WALK_STEPS_MAX = 7;

// The tiles of the k-step walks. Six-step walks keep the original gallery's
// tiles, 8 pixels a step, anchors 50 apart across and 65 down from (50, 60):
// their boxes would overlap there, but the 195 walks in their order never
// touch (the pixel tests count them). Every other k gets tiles as large as
// the box of every k-step walk starting up, x in [-(k-1), k-1] and y in
// [2-k, k] steps, with the start's ring, 10 pixels apart: 8 pixels a step up to
// k = 5, 5 pixels for k = 7.
raster::tiling self_avoiding_walks_tiling(const self_avoiding_walks_instance& walks);

// The number of walks, by the same depth-first search, drawing nothing.
int self_avoiding_walks_count(const self_avoiding_walks_instance& walks);

// What the gallery is told of its pages: before the first figure of each
// page, that page (from 1), the number of pages, the figures it holds, the
// figures before it and the figures in all.
using page_announcement = void (*)(int page, int pages, int figures, int before, int total);

// Draws into screen, from the colour mapping on: the walks found by
// depth-first search (right before up before left before down), each as a
// black figure with a ring at its start, row by row and page by page; then
// prints "  Nombre(k)=N". show() follows each figure (SDL_Flip in the
// program); wait() comes at each full page that more walks follow and once
// after the count (wait_key_or_quit); announce() before each page, and
// counted(k, N), when given, right after the count. Returns the exit status:
// 1, with a line on standard error, when the count could not be written.
int run_self_avoiding_walks(const self_avoiding_walks_instance& walks, void (*show)(), void (*wait)(),
                            page_announcement announce, void (*counted)(int k, int count) = nullptr);
