// On a desktop a surface that SDL says must be locked has its pixel memory
// only while locked: each primitive locks it around its stores.
#include "pixels.h"
#include "raster.h"

bool lock_screen()
{
    const bool must = SDL_MUSTLOCK(screen);
    if (must)
        SDL_LockSurface(screen);
    return must;
}

void unlock_screen(bool locked)
{
    if (locked)
        SDL_UnlockSurface(screen);
}
