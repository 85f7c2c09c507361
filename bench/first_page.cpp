// Preloaded into a gallery: its first wait for a key ends the process with
// status 0, so that the run's wall time and peak memory are those of its
// first complete page (every figure of the page drawn and flipped).
#include <cstdlib>

#include <SDL.h>

extern "C" int SDL_WaitEvent(SDL_Event*)
{
    std::_Exit(0);
}
