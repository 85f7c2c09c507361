// The window on a desktop: SDL opens it on the display, and a wait blocks in
// SDL's event queue.
#include <cstdio>

#include "raster.h"

bool open_window(const char* program)
{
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
