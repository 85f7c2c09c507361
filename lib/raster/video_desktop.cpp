#include "video_desktop.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

namespace {

const char* const failure = "ouverture de la fenetre impossible";

const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// SDL turns SIGINT and SIGTERM into quit requests, which only end a wait:
// the dispositions from before SDL_Init are put back, so that Ctrl-C and a
// kill end the program as they end any other.
int init_keeping_signals()
{
    struct sigaction interrupt, terminate;
    sigaction(SIGINT, nullptr, &interrupt);
    sigaction(SIGTERM, nullptr, &terminate);
    const int status = SDL_Init(SDL_INIT_VIDEO);
    sigaction(SIGINT, &interrupt, nullptr);
    sigaction(SIGTERM, &terminate, nullptr);
    return status;
}

} // namespace

bool start_video(const char* program)
{
    if (variable("SDL_VIDEODRIVER") != nullptr) {
        if (init_keeping_signals() == 0)
            return true;
        std::fprintf(stderr, "%s: %s: %s\n", program, failure, SDL_GetError());
        return false;
    }
    const char* x11 = variable("DISPLAY");
    const char* wayland = variable("WAYLAND_DISPLAY");
    if (x11 == nullptr && wayland == nullptr) {
        std::fprintf(stderr, "%s: %s: aucun affichage, DISPLAY n'est pas defini\n", program, failure);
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
    const int status = init_keeping_signals();
    unsetenv("SDL_VIDEODRIVER");
    if (status == 0)
        return true;
    std::fprintf(stderr, "%s: %s: impossible d'ouvrir l'affichage %s\n", program, failure, displays.c_str());
    return false;
}
