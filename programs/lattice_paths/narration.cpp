/*
 * Writes the explanation of one gallery page from the numbers it is given, keeping no state
 * between calls. The first page also gets the count argument and the rule for the next path; later
 * pages get a short heading and their range.
 */
#include "narration.h"

#include <cstdio>

#include "console/transcript.h"

void narrate_page(const lattice_paths_instance& grid, int page, int pages, int figures, int before, int total)
{
    const int steps = grid.m + grid.n;
    if (page > 1)
        console::explain("Page %d of %d: the paths across the %d by %d grid continued.", page, pages, grid.m, grid.n);
    else
        console::explain("Page %d of %d: monotone lattice paths across a %d by %d grid of cells, from the bottom-left"
                     " corner to the top-right one, each of %d steps one cell long, %d right and %d up, drawn in"
                     " red over the grid's black lines.",
                     page, pages, grid.m, grid.n, steps, grid.m, grid.n);
    if (page == 1) {
        console::explain("A path is the choice of which %d of its %d steps go right, so there are C(%d, %d) of"
                         " them. They come in lexicographic order of their steps, right before up: the first"
                         " goes all right, then all up.",
                         grid.m, steps, steps, grid.m);
        // With 0 for right and 1 for up, 0110 has its last "right, up" at the start: it becomes
        // 1010, and the tail 10 turns into 01, giving 1001.
        console::explain("The next path turns the last \"right, up\" of the steps into \"up, right\" and puts the"
                         " steps after it back in that first order; the last path, all up before all right, has"
                         " no \"right, up\", and the gallery stops there.");
    }
    // before counts the paths on earlier pages, hence the + 1: with 0 before and 70 on the page,
    // it reads 1 to 70.
    console::explain("This page holds paths %d to %d of %d: C(%d, %d) = %d.", before + 1, before + figures,
                     total, steps, grid.m, total);
    // On a pipe, the paragraph goes out with its page rather than at the end.
    std::fflush(stdout);
}
