/*
 * Opens the SDL window into the shared screen, reporting failure on standard error.
 */
#include <cstdio>

#include "platform.h"
#include "raster/raster.h"

namespace raster {

void report_window_failure(const char* program, const char* reason)
{
    std::fprintf(stderr, "%s: ouverture de la fenetre impossible: %s\n", program, reason);
}

bool set_window_mode(const char* program)
{
    // Failure leaves screen null, so nothing may draw after a false return.
    screen = SDL_SetVideoMode(window_width, window_height, window_depth, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr)
        report_window_failure(program, SDL_GetError());
    return screen != nullptr;
}

// Reassignable at run time; calls go through the pointer.
void (*show_figure)() = flip_screen;
void (*wait_page)() = wait_key_or_quit;

} // namespace raster
