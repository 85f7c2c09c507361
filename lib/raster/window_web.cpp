// The window in a browser: SDL's port draws into the page's canvas (the page
// sets Module.canvas), and a wait polls SDL's events, sleeping between polls
// so that the browser can show the page and deliver the key.
#include <cstdio>

#include "page.h"
#include "pixels_web.h"
#include "raster.h"

namespace {
int pages_shown = 0;
} // namespace

bool open_window(const char* program)
{
    screen = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_SetVideoMode(800, 600, 32, SDL_HWSURFACE | SDL_DOUBLEBUF) : nullptr;
    if (screen == nullptr)
        std::fprintf(stderr, "%s: ouverture de la fenetre impossible: %s\n", program, SDL_GetError());
    return screen != nullptr;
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
