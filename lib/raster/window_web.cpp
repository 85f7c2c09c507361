// The window in a browser: SDL's port draws into the page's canvas (the page
// sets Module.canvas), and a wait polls SDL's events, sleeping between polls
// so that the browser can show the page and deliver the key.
#include "page.h"
#include "pixels_web.h"
#include "raster.h"
#include "window.h"

namespace {
int pages_shown = 0;
} // namespace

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
