// self_avoiding_walks: the 195 six-step self-avoiding walks starting up, on
// two pages, and their number.
#include <array>

#include "about.h"
#include "console/program.h"
#include "self_avoiding_walks.h"
#include "raster.h"

namespace {

// No parameter yet: the gallery draws its one family.
struct instance {};
constexpr std::array<console::field<instance>, 0> fields{};

int run(const instance&)
{
    return run_self_avoiding_walks([] { SDL_Flip(raster::screen); }, raster::wait_key_or_quit);
}

} // namespace

const console::descriptor console::program = console::describe<fields, console::no_conditions<instance>, run>(
    "self_avoiding_walks", console::program_kind::gallery, "takes no argument", program_about, raster::window_width, raster::window_height);
