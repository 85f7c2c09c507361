// The toolkit in a browser: SDL's port draws into the page's canvas (the page
// sets Module.canvas, SDL_SetVideoMode gives it the window's size), and a
// wait polls SDL's events, sleeping between polls so that the browser can
// show the page and deliver the key.
//
// The canvas's pixel memory is a copy: the first SDL_LockSurface copies the
// whole canvas into it and the last SDL_UnlockSurface copies it back. Locking
// around every primitive, as on a desktop, would copy 1.9 MB twice per line.
// Here the first store after the screen was shown takes one lock, kept until
// show_screen: two copies a page. SDL_FillRect paints the canvas itself, so
// the screen is cleared only while no lock is held: right after open_window
// or after a wait.
#include "web/page.h"
#include "platform.h"
#include "raster/raster.h"

namespace raster {

namespace {

bool held = false;
int pages_shown = 0;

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

bool open_window(const char* program)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        report_window_failure(program, SDL_GetError());
        return false;
    }
    return set_window_mode(program);
}

// A click on the canvas counts as a key: on a phone there is no keyboard.
void wait_key_or_quit()
{
    show_screen();
    page_waiting(++pages_shown);
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1)
            if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONDOWN) {
                page_running();
                return;
            }
        page_yield();
    }
}

// SDL_Quit is left out: the port ignores it, and the canvas keeps the last
// page when the program ends.
void shut_down() {}

} // namespace raster
