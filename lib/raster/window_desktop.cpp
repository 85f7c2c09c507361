// The window on a desktop: SDL opens it on the display, and a wait blocks in
// SDL's event queue.
#include <cstdio>
#include <cstdlib>

#include "raster.h"

bool open_window(const char* program)
{
    // Same pixels as the OpenGL-backed default, a fraction of its time and memory; a user's setting wins.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    screen = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_SetVideoMode(800, 600, 32, SDL_HWSURFACE | SDL_DOUBLEBUF) : nullptr;
    if (screen == nullptr)
        std::fprintf(stderr, "%s: ouverture de la fenetre impossible: %s\n", program, SDL_GetError());
    return screen != nullptr;
}

void wait_key_or_quit()
{
    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1)
        if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT)
            return;
}
