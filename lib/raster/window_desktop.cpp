// The window on a desktop: SDL opens it on the display, and a wait blocks in
// SDL's event queue.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "raster.h"
#include "video_desktop.h"
#include "window.h"

namespace {

bool open_screen(const char* program)
{
    // SDL crops a window larger than the screen without a word.
    const SDL_VideoInfo* video = SDL_GetVideoInfo();
    if (video != nullptr && video->current_w > 0 && (video->current_w < 800 || video->current_h < 600))
        std::fprintf(stderr, "%s: la fenetre de 800 x 600 est plus grande que l'ecran de %d x %d\n", program,
                     video->current_w, video->current_h);
    SDL_WM_SetCaption(program, program);
    return set_window_mode(program);
}

} // namespace

bool open_window(const char* program)
{
    // Same pixels as the OpenGL-backed default, a fraction of its time and memory; a user's setting wins.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // SDL turns SIGINT and SIGTERM into quit requests, which only end a wait:
    // the dispositions from before are put back, so that Ctrl-C and a kill
    // end a gallery as they end any other program.
    struct sigaction interrupt, terminate;
    sigaction(SIGINT, nullptr, &interrupt);
    sigaction(SIGTERM, nullptr, &terminate);
    const bool opened = start_video(program) && open_screen(program);
    sigaction(SIGINT, &interrupt, nullptr);
    sigaction(SIGTERM, &terminate, nullptr);
    return opened;
}

void wait_key_or_quit()
{
    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT)
            return;
        // The page was covered or hidden and the display has lost it: the
        // surface still holds it, and a flip shows it again.
        if (event.type == SDL_VIDEOEXPOSE)
            SDL_Flip(screen);
    }
}
