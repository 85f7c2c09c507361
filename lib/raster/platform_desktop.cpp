// The toolkit on a desktop: SDL opens the window on the display, a wait
// blocks in SDL's event queue, and a surface that SDL says must be locked has
// its pixel memory only while locked, so each primitive locks it around its
// stores.

// An AddressSanitizer build: GCC says so with __SANITIZE_ADDRESS__, clang only
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

#include "platform.h"
#include "raster/raster.h"

namespace raster {

namespace {

const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// SDL_Init with video on a display that shows the window. When SDL_VIDEODRIVER is unset,
// SDL is offered only the drivers of the displays the environment names
// (x11 for DISPLAY, wayland for WAYLAND_DISPLAY): without them it would fall
// back to its invisible offscreen driver and wait for keys that never come.
// A driver named in SDL_VIDEODRIVER, dummy and offscreen included, is used as
// asked. On failure: one line "<program>: ouverture de la fenetre impossible: ..."
// naming the display (or SDL's reason for an asked driver) on standard
// error, and false.
bool start_video(const char* program)
{
    if (variable("SDL_VIDEODRIVER") != nullptr) {
        if (SDL_Init(SDL_INIT_VIDEO) == 0)
            return true;
        report_window_failure(program, SDL_GetError());
        return false;
    }
    const char* x11 = variable("DISPLAY");
    const char* wayland = variable("WAYLAND_DISPLAY");
    if (x11 == nullptr && wayland == nullptr) {
        report_window_failure(program, "aucun affichage, DISPLAY n'est pas defini");
        return false;
    }
    std::string drivers, displays;
    if (x11 != nullptr) {
        drivers = "x11";
        displays = std::string("DISPLAY=") + x11;
    }
    if (wayland != nullptr) {
        drivers += drivers.empty() ? "wayland" : ",wayland";
        displays += (displays.empty() ? "WAYLAND_DISPLAY=" : " ou WAYLAND_DISPLAY=") + std::string(wayland);
    }
    setenv("SDL_VIDEODRIVER", drivers.c_str(), 1);
    const int status = SDL_Init(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
    if (status == 0)
        return true;
    report_window_failure(program, ("impossible d'ouvrir l'affichage " + displays).c_str());
    return false;
}

bool open_screen(const char* program)
{
    // SDL crops a window larger than the screen without a word.
    const SDL_VideoInfo* video = SDL_GetVideoInfo();
    if (video != nullptr && video->current_w > 0 &&
        (video->current_w < window_width || video->current_h < window_height))
        std::fprintf(stderr, "%s: la fenetre de %d x %d est plus grande que l'ecran de %d x %d\n", program,
                     window_width, window_height, video->current_w, video->current_h);
    SDL_WM_SetCaption(program, program);
    return set_window_mode(program);
}

} // namespace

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

void flip_screen()
{
    SDL_Flip(screen);
}

void set_title(const char* title)
{
    SDL_WM_SetCaption(title, title);
}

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

// SDL shut down once the gallery has returned. SDL_Quit is not an exit
// handler: when the display goes away, Xlib calls exit, and SDL_Quit would
// then talk to the dead display for ever.
void shut_down()
{
#ifdef ADDRESS_SANITIZER
    // Leaks are looked for while SDL is still up: SDL_Quit unloads the GL
    // driver, after which its own leaks would no longer carry its name.
    __lsan_do_leak_check();
#endif
    SDL_Quit();
}

} // namespace raster
