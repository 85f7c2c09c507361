// The toolkit in a browser: SDL's port draws into the page's canvas (the page
// sets Module.canvas, SDL_SetVideoMode gives it the window's size), and a
// wait is the page's (page.h): the page, not SDL's port, takes the keys,
// clicks and touches, and the program sleeps until the page answers.
//
// The canvas's pixel memory is a copy: the first SDL_LockSurface copies the
// whole canvas into it and the last SDL_UnlockSurface copies it back. Locking
// around every primitive, as on a desktop, would copy 1.9 MB twice per line.
// Here the first store after the screen was shown takes one lock, kept until
// show_screen: two copies a page. SDL_FillRect paints the canvas itself, so
// the screen is cleared only while no lock is held: right after open_window
// or after a wait.
#include <cstdio>
#include <cstring>

#include "web/page.h"
#include "platform.h"
#include "raster/raster.h"

namespace raster {

namespace {

bool held = false;
// The page on the screen and the number of pages, as the gallery's title
// names them, and the figures shown since the last wait.
int page_number = 0;
int page_total = 0;
int figures_shown = 0;

// Copies the pixel memory to the canvas and releases the lock the drawing
// took; the next store locks again.
void show_screen()
{
    if (held) {
        SDL_UnlockSurface(screen);
        held = false;
    }
}

} // namespace

bool lock_screen()
{
    if (!held) {
        SDL_LockSurface(screen);
        held = true;
    }
    return false;
}

void unlock_screen(bool) {}

void flip_screen()
{
    SDL_Flip(screen);
    ++figures_shown;
}

// The page has a heading of its own: only the title's "page I of N" is kept.
void set_title(const char* title)
{
    const char* colon = std::strrchr(title, ':');
    int page = 0;
    int pages = 0;
    if (colon != nullptr && std::sscanf(colon, ": page %d of %d", &page, &pages) == 2) {
        page_number = page;
        page_total = pages;
    }
}

bool open_window(const char* program)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        report_window_failure(program, SDL_GetError());
        return false;
    }
    return set_window_mode(program);
}

void wait_key_or_quit()
{
    show_screen();
    page_gallery_wait(page_number, page_total, figures_shown);
    figures_shown = 0;
}

// SDL_Quit is left out: the port ignores it, and the canvas keeps the last
// page when the program ends.
void shut_down() {}

} // namespace raster
