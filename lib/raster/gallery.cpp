#include <vector>

#include "console/program.h"
#include "raster/raster.h"

int SDL_main(int argc, char* argv[])
{
    const console::descriptor& program = console::program;
    std::vector<int> values(program.parameters.size());
    // A refused instance, --help and --parameters open no window.
    const int status = console::prepare(program, argc, argv, values);
    if (status >= 0)
        return status;
    if (!raster::open_window(program.name))
        return 1;
    return program.run(values);
}
