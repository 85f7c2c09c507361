#include "lattice_paths.h"

#include "raster.h"

namespace {

int cell_size;
int tile_x;
int tile_y;
int steps[8];  // 0 = one cell right, 1 = one cell up
int right_count;
int up_count;
Uint32 white;
Uint32 red;
Uint32 black;

// The grid's bottom-left corner is the anchor (tile_x, tile_y).
void draw_figure()
{
    const int c = cell_size;
    for (int i = 0; i <= 4; ++i)
        raster::draw_line(tile_x + i * c, tile_y, tile_x + i * c, tile_y - 4 * c, black);
    for (int j = 0; j <= 4; ++j)
        raster::draw_line(tile_x, tile_y - j * c, tile_x + 4 * c, tile_y - j * c, black);
    right_count = 0;
    up_count = 0;
    for (int i = 0; i < 8; ++i) {
        const int sx = tile_x + c * right_count;
        const int sy = tile_y - c * up_count;
        if (steps[i] == 1) {
            raster::draw_thick_line(sx, sy, sx, sy - c, 2, red);
            ++up_count;
        } else {
            raster::draw_thick_line(sx, sy, sx + c, sy, 2, red);
            ++right_count;
        }
    }
}

// The next arrangement in lexicographic order: the last 01 becomes 10 and
// the tail after it, which is decreasing, is reversed. False after 11110000.
bool next_path()
{
    int k = 6;
    while (k >= 0 && !(steps[k] == 0 && steps[k + 1] == 1))
        --k;
    if (k < 0)
        return false;
    steps[k] = 1;
    steps[k + 1] = 0;
    for (int lo = k + 2, hi = 7; lo < hi; ++lo, --hi) {
        const int s = steps[lo];
        steps[lo] = steps[hi];
        steps[hi] = s;
    }
    return true;
}

} // namespace

void run_lattice_paths(void (*show)(), void (*wait)())
{
    white = SDL_MapRGB(raster::screen->format, 255, 255, 255);
    red = SDL_MapRGB(raster::screen->format, 255, 0, 0);
    black = SDL_MapRGB(raster::screen->format, 0, 0, 0);
    SDL_FillRect(raster::screen, nullptr, white);

    tile_y = 50;
    cell_size = 10;
    tile_x = 10;
    for (int i = 0; i < 8; ++i)
        steps[i] = i > 3 ? 1 : 0;
    do {
        draw_figure();
        show();
        const int c = cell_size;
        const int nx = tile_x + 4 * c + 10;
        if (nx <= 750) {
            tile_x = nx;
        } else {
            tile_x = 10;
            tile_y += 4 * c + 15;
        }
        if (tile_y > 590) {
            // The cleared page is shown by the next figure's flip.
            wait();
            SDL_FillRect(raster::screen, nullptr, white);
            tile_x = 10;
            tile_y = 4 * c + 10;
        }
    } while (next_path());
    wait();
}
