// Preloaded into a gallery run under SDL's dummy video driver, which never
// delivers an event: every wait is answered at once by a key press, so the
// program runs from its set-up through all its pages to the end, its own wait
// loop included. When GALLERY_LOG names a file, the number of flips (one per
// figure) and of waits is written there at exit.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

#include <SDL.h>

namespace {

int flips = 0;
int waits = 0;

__attribute__((destructor)) void write_log()
{
    const char* path = std::getenv("GALLERY_LOG");
    if (path == nullptr)
        return;
    if (std::FILE* log = std::fopen(path, "w")) {
        std::fprintf(log, "%d %d\n", flips, waits);
        std::fclose(log);
    }
}

} // namespace

extern "C" int SDL_WaitEvent(SDL_Event* event)
{
    ++waits;
    event->type = SDL_KEYDOWN;
    return 1;
}

extern "C" int SDL_Flip(SDL_Surface* surface)
{
    using flip_function = int (*)(SDL_Surface*);
    static const auto real_flip = reinterpret_cast<flip_function>(dlsym(RTLD_NEXT, "SDL_Flip"));
    ++flips;
    return real_flip(surface);
}
