// A gallery's entry in a browser: main calls SDL_main. SDL_Quit is left out:
// the port ignores it, and the canvas keeps the last page when the program ends.
#include "raster.h"

int main(int argc, char* argv[])
{
    return SDL_main(argc, argv);
}
