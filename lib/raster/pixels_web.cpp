// In a browser the screen is the page's canvas, and its pixel memory is a
// copy: the first SDL_LockSurface copies the whole canvas into it and the
// last SDL_UnlockSurface copies it back. Locking around every primitive, as
// on a desktop, would copy 1.9 MB twice per line. Here the first store after
// the screen was shown takes one lock, kept until show_screen: two copies a
// page. SDL_FillRect paints the canvas itself, so the screen is cleared only
// while no lock is held: right after open_window or after a wait.
#include "pixels.h"
#include "pixels_web.h"
#include "raster.h"

namespace {
bool held = false;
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

void show_screen()
{
    if (held) {
        SDL_UnlockSurface(screen);
        held = false;
    }
}
