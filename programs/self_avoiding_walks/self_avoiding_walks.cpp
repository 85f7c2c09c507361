#include "self_avoiding_walks.h"

#include <cstdio>

#include "console/output.h"
#include "raster.h"

namespace {

constexpr int walk_length = 6;

int walk_x[walk_length + 1];
int walk_y[walk_length + 1];
int walk_count;
int tile_x;
int tile_y;
Uint32 white;
Uint32 black;

void (*show_figure)();
void (*wait_page)();

// Directions 0 right, 1 up, 2 left, 3 down.
int step_x(int d)
{
    return (d + 1) % 2 * (1 - d);
}

int step_y(int d)
{
    return d % 2 * (2 - d);
}

// 8 pixels to a lattice unit, lattice y upwards.
int pixel_x(int j)
{
    return tile_x + 8 * walk_x[j];
}

int pixel_y(int j)
{
    return tile_y - 8 * walk_y[j];
}

void draw_walk()
{
    ++walk_count;
    if (tile_x + 50 > 750) {
        tile_y += 65;
        tile_x = 50;
    } else {
        tile_x += 50;
    }
    if (tile_y > 550) {
        wait_page();
        SDL_FillRect(raster::screen, nullptr, white);
        tile_y = 60;
        tile_x = 50;
    }
    raster::draw_circle(pixel_x(0), pixel_y(0), 2, black);
    for (int j = 0; j < walk_length; ++j)
        raster::draw_line(pixel_x(j), pixel_y(j), pixel_x(j + 1), pixel_y(j + 1), black);
    show_figure();
}

// (x, y) is point depth; back is the direction to point depth - 1.
void extend_walk(int x, int y, int back, int depth)
{
    if (depth == walk_length) {
        draw_walk();
        return;
    }
    for (int d = 0; d < 4; ++d) {
        if (d == back)
            continue;
        const int nx = x + step_x(d);
        const int ny = y + step_y(d);
        bool visited = false;
        for (int j = 0; j <= depth; ++j)
            if (walk_x[j] == nx && walk_y[j] == ny)
                visited = true;
        if (visited)
            continue;
        walk_x[depth + 1] = nx;
        walk_y[depth + 1] = ny;
        extend_walk(nx, ny, (d + 2) % 4, depth + 1);
    }
}

} // namespace

int run_self_avoiding_walks(void (*show)(), void (*wait)())
{
    show_figure = show;
    wait_page = wait;
    white = SDL_MapRGB(raster::screen->format, 255, 255, 255);
    black = SDL_MapRGB(raster::screen->format, 0, 0, 0);
    tile_x = 0;
    tile_y = 60;
    SDL_FillRect(raster::screen, nullptr, white);

    walk_count = 0;
    walk_x[0] = 0;
    walk_y[0] = 0;
    walk_x[1] = 0;
    walk_y[1] = 1;
    extend_walk(0, 1, 3, 1);

    std::printf("  Nombre(%d)=%ld", walk_length, static_cast<long>(walk_count));
    // Out before the wait, so that the count shows while the window waits.
    const bool written = console::output_written("self_avoiding_walks");
    wait();
    return written ? 0 : 1;
}
