// Raster toolkit of the two galleries: the window surface `screen`, single
// pixels, lines, thick lines and small circles written straight into its
// pixel memory, and the one blocking wait for a key or a quit request.
#pragma once

#include <SDL.h>

namespace raster {

// The window's size in pixels and the bits of each pixel. The one place the
// size is written: the galleries' descriptors (--parameters' window line),
// the tests, the window tests' scripts (through the pages they draw) and the
// web canvas (sized by SDL_SetVideoMode) take it from here.
constexpr int window_width = 800;
constexpr int window_height = 600;
constexpr int window_depth = 32;

// The window_width x window_height, 32-bit surface everything is drawn into;
// set by open_window (the tests point it at a surface of their own).
extern SDL_Surface* screen;

// SDL_Init with video, then screen = the window of that size, 32 bits per
// pixel, SDL_HWSURFACE | SDL_DOUBLEBUF, titled with the program's name. When
// either fails, or there is no display to show the window on: one line
// "<program>: ..." with the reason on standard error, and false. A screen
// smaller than the window gets one line on standard error, and the window.
bool open_window(const char* program);

// What a gallery calls after each figure and at each full page: SDL_Flip of
// the screen and wait_key_or_quit, unless a test has put its own in their place.
extern void (*show_figure)();
extern void (*wait_page)();

// The window's title, shown in its frame. A gallery's title ends with
// "page I of N", the page on the screen and the number of pages: a web page,
// which has no frame, shows those two numbers beside its canvas instead.
void set_title(const char* title);

// Pixel (x, y) is the 32-bit word x of row y, rows pitch bytes apart. No
// bounds check; the surface is locked for the access the platform's way
// (platform.h): around it on a desktop when SDL says it must be, in a browser
// from the first store after the screen was shown until the next wait.
void put_pixel(int x, int y, Uint32 value);
Uint32 get_pixel(int x, int y);

// The integer line from (x0, y0) to (x1, y1), both ends set: max(|dx|, |dy|) + 1
// stores, pixel i at i steps along the major axis and floor(i * minor / major)
// along the minor one, towards (x1, y1). No clipping.
void draw_line(int x0, int y0, int x1, int y1, Uint32 colour);

// The centre line, then ticks of half_width pixels on both sides of it at
// samples every tenth of a pixel, in fixed single and double precision steps.
// No clipping: the centre line's box widened by half_width + 1 must lie inside.
void draw_thick_line(int x0, int y0, int x1, int y1, int half_width, Uint32 colour);

// The outline of a circle, 4-connected, points outside the window skipped.
void draw_circle(int cx, int cy, int radius, Uint32 colour);

// Returns on the first key press or quit request; every other event is
// dropped, after an expose event has shown the page again. An error of
// SDL_WaitEvent also ends the wait. In a browser the screen is shown on the
// canvas first, and the page answers the wait (page.h): a key on the focused
// canvas, a click on it or on its Next page button.
void wait_key_or_quit();

// The stores of draw_line, in order: visit(x, y) for each.
template <class Visit>
void for_each_line_pixel(int x0, int y0, int x1, int y1, Visit&& visit)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    const int adx = dx < 0 ? -dx : dx;
    const int ady = dy < 0 ? -dy : dy;
    int x = x0;
    int y = y0;
    visit(x, y);
    // The error starts at 0 and the minor step waits until it reaches the
    // major length: the minor steps come late. Vertical, horizontal and
    // diagonal lines need no case of their own: a minor length of 0 never
    // steps, one equal to the major length steps every time.
    int err = 0;
    if (adx > ady) {
        for (int i = 0; i < adx; ++i) {
            err += ady;
            x += sx;
            if (err >= adx) {
                err -= adx;
                y += sy;
            }
            visit(x, y);
        }
    } else {
        for (int i = 0; i < ady; ++i) {
            err += adx;
            y += sy;
            if (err >= ady) {
                err -= ady;
                x += sx;
            }
            visit(x, y);
        }
    }
}

// The stores of draw_circle, in order: visit(x, y) for each point that lies
// inside the window.
template <class Visit>
void for_each_circle_pixel(int cx, int cy, int radius, Visit&& visit)
{
    auto plot = [&visit](int x, int y) {
        if (x >= 0 && x < window_width && y >= 0 && y < window_height)
            visit(x, y);
    };
    // One quarter from (cx, cy + radius) to (cx + radius, cy), each step the
    // one (right, or a row towards cy) that leaves |x'^2 + y'^2 - r^2| smaller;
    // a tie goes to the row step.
    int x = cx;
    int y = cy + radius;
    int err = 0;
    plot(cx, y);
    plot(cx, 2 * cy - y);
    while (y > cy) {
        const int e1 = err + 2 * (x - cx) + 1;
        const int e2 = err - 2 * (y - cy) + 1;
        if ((e1 < 0 ? -e1 : e1) < (e2 < 0 ? -e2 : e2)) {
            ++x;
            err = e1;
        } else {
            --y;
            err = e2;
        }
        plot(x, y);
        plot(x, 2 * cy - y);
        plot(2 * cx - x, y);
        plot(2 * cx - x, 2 * cy - y);
    }
    plot(cx + radius, cy);
    plot(cx - radius, cy);
}

} // namespace raster

// The entry of every gallery (gallery.cpp), called by the start-up layer
// (library raster_main, main.cpp), which supplies main and shuts SDL down
// once it has returned: the instance of console::program read from the
// arguments (--help, --parameters and refusals as for a console program),
// the window opened, the program run.
extern "C" int SDL_main(int argc, char* argv[]);
