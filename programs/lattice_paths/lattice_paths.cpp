#include "lattice_paths.h"

#include "raster/raster.h"

namespace {

constexpr int CELL = 10;     // pixels a cell
constexpr int STROKE = 2;    // half-width of the red strokes
constexpr int GAP_X = 10;    // between neighbouring grids across
constexpr int GAP_Y = 15;    // and down
constexpr int MARGIN = 10;   // from the window's left and top edges

int steps[STEPS_MAX];  // 0 = one cell right, 1 = one cell up
int step_count;
Uint32 white;
Uint32 red;
Uint32 black;

// The grid's bottom-left corner is the anchor (x, y).
void draw_figure(int x, int y, int m, int n)
{
    const int c = CELL;
    for (int i = 0; i <= m; ++i)
        raster::draw_line(x + i * c, y, x + i * c, y - n * c, black);
    for (int j = 0; j <= n; ++j)
        raster::draw_line(x, y - j * c, x + m * c, y - j * c, black);
    int right_count = 0;
    int up_count = 0;
    for (int i = 0; i < step_count; ++i) {
        const int sx = x + c * right_count;
        const int sy = y - c * up_count;
        if (steps[i] == 1) {
            raster::draw_thick_line(sx, sy, sx, sy - c, STROKE, red);
            ++up_count;
        } else {
            raster::draw_thick_line(sx, sy, sx + c, sy, STROKE, red);
            ++right_count;
        }
    }
}

// The first arrangement: m steps right, then n up.
void first_path(int m, int n)
{
    step_count = m + n;
    for (int i = 0; i < step_count; ++i)
        steps[i] = i >= m ? 1 : 0;
}

// The next arrangement in lexicographic order: the last 01 becomes 10 and
// the tail after it, which is decreasing, is reversed. False after the last
// one, all steps up before all steps right.
bool next_path()
{
    int k = step_count - 2;
    while (k >= 0 && !(steps[k] == 0 && steps[k + 1] == 1))
        --k;
    if (k < 0)
        return false;
    steps[k] = 1;
    steps[k + 1] = 0;
    for (int lo = k + 2, hi = step_count - 1; lo < hi; ++lo, --hi) {
        const int s = steps[lo];
        steps[lo] = steps[hi];
        steps[hi] = s;
    }
    return true;
}

} // namespace

raster::tiling lattice_paths_tiling(const lattice_paths_instance& grid)
{
    const int width = grid.m * CELL;
    const int height = grid.n * CELL;
    const raster::extent figure{STROKE, width + STROKE, height + STROKE, STROKE};
    return raster::tile_page(figure, MARGIN, height + MARGIN, width + GAP_X, height + GAP_Y,
                             raster::window_width, raster::window_height);
}

int lattice_paths_count(const lattice_paths_instance& grid)
{
    first_path(grid.m, grid.n);
    int count = 1;
    while (next_path())
        ++count;
    return count;
}

void run_lattice_paths(const lattice_paths_instance& grid, void (*show)(), void (*wait)(),
                       page_announcement announce)
{
    const raster::tiling tiles = lattice_paths_tiling(grid);
    const int per_page = tiles.columns * tiles.rows;
    const int count = lattice_paths_count(grid);
    const int pages = raster::page_count(count, per_page);

    white = SDL_MapRGB(raster::screen->format, 255, 255, 255);
    red = SDL_MapRGB(raster::screen->format, 255, 0, 0);
    black = SDL_MapRGB(raster::screen->format, 0, 0, 0);
    SDL_FillRect(raster::screen, nullptr, white);

    first_path(grid.m, grid.n);
    int drawn = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            // The cleared page is shown by the next figure's flip.
            wait();
            SDL_FillRect(raster::screen, nullptr, white);
        }
        const int on_page = raster::figures_on_page(count, per_page, page);
        announce(page + 1, pages, on_page, drawn, count);
        for (int i = 0; i < on_page; ++i, ++drawn) {
            const int x = tiles.first_x + (i % tiles.columns) * tiles.step_x;
            const int y = tiles.first_y + (i / tiles.columns) * tiles.step_y;
            draw_figure(x, y, grid.m, grid.n);
            show();
            next_path();
        }
    }
    wait();
}
