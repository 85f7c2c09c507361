// lattice_paths: the 70 monotone lattice paths of a 4 x 4 grid, on one page,
// or the C(m + n, m) paths of the user's m by n grid.
#include <array>
#include <cstdio>
#include <string>

#include "about.h"
#include "console/program.h"
#include "console/transcript.h"
#include "lattice_paths.h"
#include "narration.h"
#include "raster/raster.h"

namespace {

using instance = lattice_paths_instance;
constexpr std::array fields{
    console::field<instance>{"m", &instance::m, 4, 1, SIDE_MAX, "la largeur de la grille, en cases (pas a droite)",
         "the width of the grid, in cells (steps right)"},
    console::field<instance>{"n", &instance::n, 4, 1, SIDE_MAX, "la hauteur de la grille, en cases (pas vers le haut)",
         "the height of the grid, in cells (steps up)"},
};

console::objection<instance> check(const instance& x)
{
    // The steps array of the gallery holds STEPS_MAX entries and first_path writes m + n of them,
    // so a larger sum would run past its end: 7 by 3 fills it exactly, 7 by 4 is refused though
    // each side is in range.
    if (x.m + x.n > STEPS_MAX)
        return {&instance::n, "m + n doit etre au plus " + std::to_string(STEPS_MAX)};
    return {};
}

// The grid being drawn, kept here because the page_announcement callback receives page numbers and
// counts but not m and n.
instance grid;

// The title names the page, and the size when it is not the default.
void announce(int page, int pages, int figures, int before, int total)
{
    char title[80];
    if (grid.m == fields[0].value && grid.n == fields[1].value)
        std::snprintf(title, sizeof title, "lattice_paths: page %d of %d", page, pages);
    else
        std::snprintf(title, sizeof title, "lattice_paths m=%d n=%d: page %d of %d", grid.m, grid.n, page, pages);
    raster::set_title(title);
    narrate_page(grid, page, pages, figures, before, total);
}

void run(const instance& x)
{
    // Must precede the gallery, which calls announce before its first figure.
    grid = x;
    run_lattice_paths(x, raster::show_figure, raster::wait_page, announce);
    console::finish_transcript();
}

} // namespace

// The condition text is a literal, so it has to change together with STEPS_MAX.
const console::descriptor console::program =
    console::describe<fields, check, run>("lattice_paths", console::program_kind::gallery, "m + n ≤ 10",
                                          program_about, raster::window_width, raster::window_height);
