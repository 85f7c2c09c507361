// self_avoiding_walks: the 195 six-step self-avoiding walks starting up, on
// two pages, and their number.
#include "raster.h"
#include "self_avoiding_walks.h"

int SDL_main(int, char*[])
{
    if (!raster::open_window("self_avoiding_walks"))
        return 1;
    return run_self_avoiding_walks([] { SDL_Flip(raster::screen); }, raster::wait_key_or_quit);
}
