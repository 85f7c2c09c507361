// The process entry of a gallery, the same on every platform: SDL 1.2 on
// Linux comes with no start-up library that supplies main, and in a browser
// Emscripten calls main. Kept apart (library raster_main) so that test
// executables, which have their own main, can link raster.
#include "platform.h"
#include "raster/raster.h"

int main(int argc, char* argv[])
{
    const int status = SDL_main(argc, argv);
    raster::shut_down();
    return status;
}
