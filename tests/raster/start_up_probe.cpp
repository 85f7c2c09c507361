// A gallery entry for the start-up layer's test: it starts SDL and prints its
// arguments; then it returns 3, or with the argument "exit" leaves through
// exit(4), as Xlib does when the display goes away. SDL_Quit says it ran and
// then shuts SDL down.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

#include "raster/raster.h"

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
    if (argc > 1 && std::strcmp(argv[1], "exit") == 0)
        std::exit(4);
    return 3;
}
