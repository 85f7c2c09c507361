// SDL 1.2 on Linux comes with no start-up library that supplies main: this
// one calls the gallery's SDL_main and shuts SDL down once it has returned.
// SDL_Quit is not an exit handler: when the display goes away, Xlib calls
// exit, and SDL_Quit would then talk to the dead display for ever.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "raster.h"

int main(int argc, char* argv[])
{
    const int status = SDL_main(argc, argv);
#ifdef __SANITIZE_ADDRESS__
    // Leaks are looked for while SDL is still up: SDL_Quit unloads the GL
    // driver, after which its own leaks would no longer carry its name.
    __lsan_do_leak_check();
#endif
    SDL_Quit();
    return status;
}
