// SDL 1.2 on Linux comes with no start-up library that supplies main: this
// one calls the gallery's SDL_main and shuts SDL down once it has returned.
// SDL_Quit is not an exit handler: when the display goes away, Xlib calls
// exit, and SDL_Quit would then talk to the dead display for ever.

// An AddressSanitizer build: GCC says so with __SANITIZE_ADDRESS__, clang only
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

#include "raster.h"

int main(int argc, char* argv[])
{
    const int status = SDL_main(argc, argv);
#ifdef ADDRESS_SANITIZER
    // Leaks are looked for while SDL is still up: SDL_Quit unloads the GL
    // driver, after which its own leaks would no longer carry its name.
    __lsan_do_leak_check();
#endif
    SDL_Quit();
    return status;
}
