/*
 * Runs one recursive depth-first search twice over the same file-level tables: first only to count
 * the walks, then to draw them. The counting pass must come first, because the number of pages and
 * the figures on each are announced before the drawing reaches them. Both passes share walk_count,
 * walk_length and the point tables, so a callback that started a count during the drawing would
 * spoil the walk in progress. The callbacks, the tiles and the colours have to be set before the
 * drawing pass.
 */
#include "self_avoiding_walks.h"

#include "console/output.h"
#include "console/transcript.h"
#include "raster/raster.h"

namespace {

// The six-step gallery's tiles, which its walks in their order never make touch.
constexpr int DEFAULT_STEPS = 6;
constexpr raster::tiling DEFAULT_TILES = {50, 60, 50, 65, 0, 0};
constexpr int DEFAULT_UNIT = 8;
constexpr int RING = 2;    // the radius of the ring at a walk's start
constexpr int GAP = 10;    // between the boxes of neighbouring walks

int walk_x[WALK_STEPS_MAX + 1];
int walk_y[WALK_STEPS_MAX + 1];
int walk_length;
int unit;
int walk_count;
// Chooses what a finished walk does in extend_walk: drawn when true, merely counted when false.
bool drawing;
raster::tiling tiles;
int per_page;
int pages;
int total;
int tile_x;
int tile_y;
Uint32 white;
Uint32 black;

void (*show_figure)();
void (*wait_page)();
page_announcement announce_page;

// Directions 0 right, 1 up, 2 left, 3 down.
int step_x(int d)
{
    // The first factor is 1 for even d and 0 for odd d, so d = 0, 1, 2, 3 give 1, 0, -1, 0.
    return (d + 1) % 2 * (1 - d);
}

int step_y(int d)
{
    // Here odd d survive: d = 0, 1, 2, 3 give 0, 1, 0, -1.
    return d % 2 * (2 - d);
}

// unit pixels to a lattice step, lattice y upwards.
int pixel_x(int j)
{
    return tile_x + unit * walk_x[j];
}

int pixel_y(int j)
{
    return tile_y - unit * walk_y[j];
}

int unit_for(int k)
{
    return k <= DEFAULT_STEPS ? DEFAULT_UNIT : 5;
}

raster::extent box_of(int k, int u)
{
    // The first step goes up, which leaves k - 1 steps for going sideways. For short walks the
    // ring reaches further than the lines: k = 1 gives 0 steps across, so RING is taken. With k =
    // 6 and u = 8 the box is 40 to each side, 48 up and 32 down.
    const int across = (k - 1) * u > RING ? (k - 1) * u : RING;
    const int below = (k - 2) * u > RING ? (k - 2) * u : RING;
    return {across, across, k * u, below};
}

void draw_walk()
{
    // walk_count is still the number of walks drawn before this one, so it serves as a zero-based
    // index; it must not be incremented until the page has been announced.
    const int index = walk_count % per_page;
    if (index == 0) {
        const int page = walk_count / per_page;
        // The page is turned when the first walk of the next one arrives, not when the old one
        // fills up. The last page therefore never waits here; the wait at the end of the run
        // covers it.
        if (page > 0) {
            wait_page();
            SDL_FillRect(raster::screen, nullptr, white);
        }
        announce_page(page + 1, pages, raster::figures_on_page(total, per_page, page), walk_count, total);
    }
    ++walk_count;
    tile_x = tiles.first_x + (index % tiles.columns) * tiles.step_x;
    tile_y = tiles.first_y + (index / tiles.columns) * tiles.step_y;
    raster::draw_circle(pixel_x(0), pixel_y(0), RING, black);
    for (int j = 0; j < walk_length; ++j)
        raster::draw_line(pixel_x(j), pixel_y(j), pixel_x(j + 1), pixel_y(j + 1), black);
    show_figure();
}

// (x, y) is point depth; back is the direction to point depth - 1. The walk
// is never longer than its table (walk_length <= WALK_STEPS_MAX).
void extend_walk(int x, int y, int back, int depth)
{
    if (depth >= walk_length || depth >= WALK_STEPS_MAX) {
        if (drawing)
            draw_walk();
        else
            ++walk_count;
        return;
    }
    for (int d = 0; d < 4; ++d) {
        // Only a shortcut: the point behind is in the table, so the visited test would reject it
        // too.
        if (d == back)
            continue;
        const int nx = x + step_x(d);
        const int ny = y + step_y(d);
        bool visited = false;
        // Only entries 0 to depth belong to the current walk. Later entries may be left over from
        // abandoned branches, which is why backtracking needs no clearing.
        for (int j = 0; j <= depth; ++j)
            if (walk_x[j] == nx && walk_y[j] == ny)
                visited = true;
        if (visited)
            continue;
        walk_x[depth + 1] = nx;
        walk_y[depth + 1] = ny;
        // The opposite of direction d is (d + 2) % 4: after a step up (1), back is down (3).
        extend_walk(nx, ny, (d + 2) % 4, depth + 1);
    }
}

// Every walk from (0, 0) up to (0, 1) and on, counted or drawn.
void search(int k, bool draw)
{
    walk_length = k;
    drawing = draw;
    walk_count = 0;
    walk_x[0] = 0;
    walk_y[0] = 0;
    // The first step is fixed by hand, so the recursion starts at depth 1 with point 1 already
    // stored and back = 3, down. For k = 1 it ends at once with a single walk.
    walk_x[1] = 0;
    walk_y[1] = 1;
    extend_walk(0, 1, 3, 1);
}

} // namespace

raster::tiling self_avoiding_walks_tiling(const self_avoiding_walks_instance& walks)
{
    const int k = walks.k;
    const int u = unit_for(k);
    const raster::extent box = box_of(k, u);
    if (k == DEFAULT_STEPS)
        return raster::tile_page(box, DEFAULT_TILES.first_x, DEFAULT_TILES.first_y, DEFAULT_TILES.step_x,
                                 DEFAULT_TILES.step_y, raster::window_width, raster::window_height);
    // The anchor is the walk's start, not a corner of its box, so the first one lies box.left and
    // box.up plus the gap from the window's edges. For k = 7 the anchors are 30 + 30 + 10 = 70
    // pixels apart across.
    return raster::tile_page(box, box.left + GAP, box.up + GAP, box.left + box.right + GAP,
                             box.up + box.down + GAP, raster::window_width, raster::window_height);
}

int self_avoiding_walks_count(const self_avoiding_walks_instance& walks)
{
    search(walks.k, false);
    return walk_count;
}

int run_self_avoiding_walks(const self_avoiding_walks_instance& walks, void (*show)(), void (*wait)(),
                            page_announcement announce, void (*counted)(int k, int count))
{
    show_figure = show;
    wait_page = wait;
    announce_page = announce;
    unit = unit_for(walks.k);
    tiles = self_avoiding_walks_tiling(walks);
    per_page = tiles.columns * tiles.rows;
    // Leaves walk_count at the total; the drawing search resets it to 0 and counts up again.
    total = self_avoiding_walks_count(walks);
    pages = raster::page_count(total, per_page);
    white = SDL_MapRGB(raster::screen->format, 255, 255, 255);
    black = SDL_MapRGB(raster::screen->format, 0, 0, 0);
    SDL_FillRect(raster::screen, nullptr, white);

    search(walks.k, true);

    console::print("  Nombre(%d)=%ld", walk_length, static_cast<long>(walk_count));
    if (counted != nullptr)
        counted(walk_length, walk_count);
    console::finish_transcript();
    // Out before the wait, so that the count shows while the window waits.
    const bool written = console::output_written("self_avoiding_walks");
    wait();
    return written ? 0 : 1;
}
