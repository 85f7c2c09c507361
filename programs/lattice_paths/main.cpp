// lattice_paths: the 70 monotone lattice paths of a 4 x 4 grid, on one page.
#include "lattice_paths.h"
#include "raster.h"

int SDL_main(int, char*[])
{
    if (!raster::open_window("lattice_paths"))
        return 1;
    run_lattice_paths([] { SDL_Flip(raster::screen); }, raster::wait_key_or_quit);
    return 0;
}
