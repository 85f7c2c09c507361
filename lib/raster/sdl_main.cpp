// SDL 1.2 on Linux comes with no start-up library that supplies main: this
// one calls the gallery's SDL_main and shuts SDL down when the process exits.
#include <cstdlib>

#include "raster.h"

int main(int argc, char* argv[])
{
    std::atexit(SDL_Quit);
    return SDL_main(argc, argv);
}
