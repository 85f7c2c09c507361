// A gallery entry for the start-up layer's test: it starts SDL, prints its
// arguments and returns 3; SDL_Quit, reached through the layer's exit hook,
// says it ran and then shuts SDL down.
#include <cstdio>

#include <dlfcn.h>

#include "raster.h"

extern "C" void SDL_Quit(void)
{
    std::printf("SDL_Quit\n");
    reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "SDL_Quit"))();
}

int SDL_main(int argc, char* argv[])
{
    if (SDL_Init(0) < 0)
        return 1;
    std::printf("SDL_main %d %s\n", argc, argc > 1 ? argv[1] : "");
    return 3;
}
