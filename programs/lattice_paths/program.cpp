// lattice_paths: the 70 monotone lattice paths of a 4 x 4 grid, on one page.
#include <array>

#include "about.h"
#include "console/program.h"
#include "lattice_paths.h"
#include "raster.h"

namespace {

// No parameter yet: the gallery draws its one family.
struct instance {};
constexpr std::array<console::field<instance>, 0> fields{};

void run(const instance&)
{
    run_lattice_paths([] { SDL_Flip(raster::screen); }, raster::wait_key_or_quit);
}

} // namespace

const console::descriptor console::program = console::describe<fields, console::no_conditions<instance>, run>(
    "lattice_paths", console::program_kind::gallery, "takes no argument", program_about, raster::window_width, raster::window_height);
