/*
 * Picks SDL's video driver from the environment: a driver already named goes straight to SDL_Init,
 * otherwise a list built from the display variables is set just for that call.
 */
#include "video_desktop.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "window.h"

namespace {

// An empty value counts as unset, so DISPLAY="" alone ends in the no-display report.
const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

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
        // With both displays set, drivers becomes "x11,wayland".
        drivers += drivers.empty() ? "wayland" : ",wayland";
        displays += (displays.empty() ? "WAYLAND_DISPLAY=" : " ou WAYLAND_DISPLAY=") + std::string(wayland);
    }
    setenv("SDL_VIDEODRIVER", drivers.c_str(), 1);
    const int status = SDL_Init(SDL_INIT_VIDEO);
    // Removed before the status test, on success and failure alike: left set, a later call would
    // take this list for the user's own choice.
    unsetenv("SDL_VIDEODRIVER");
    if (status == 0)
        return true;
    report_window_failure(program, ("impossible d'ouvrir l'affichage " + displays).c_str());
    return false;
}
