// self_avoiding_walks: the 195 six-step self-avoiding walks starting up, on
// two pages, and their number; or the walks of the user's k steps.
#include <array>
#include <cstdio>

#include "about.h"
#include "console/program.h"
#include "narration.h"
#include "raster/raster.h"
#include "self_avoiding_walks.h"

namespace {

using instance = self_avoiding_walks_instance;
constexpr std::array fields{
    console::field<instance>{"k", &instance::k, 6, 1, WALK_STEPS_MAX, "le nombre de pas des chemins",
         "the number of steps of the walks"},
};

// run_self_avoiding_walks calls announce through a plain function pointer that carries no
// instance, so the running one is kept here for it.
instance walks;

// The title names the page, and the size when it is not the default.
void announce(int page, int pages, int figures, int before, int total)
{
    char title[80];
    if (walks.k == fields[0].value)
        std::snprintf(title, sizeof title, "self_avoiding_walks: page %d of %d", page, pages);
    else
        std::snprintf(title, sizeof title, "self_avoiding_walks k=%d: page %d of %d", walks.k, page, pages);
    raster::set_title(title);
    narrate_page(walks, page, pages, figures, before, total);
}

int run(const instance& x)
{
    walks = x;
    return run_self_avoiding_walks(x, raster::show_figure, raster::wait_page, announce, narrate_count);
}

} // namespace

// No further condition is needed: each k from 1, which gives a single walk, to WALK_STEPS_MAX has
// a gallery.
const console::descriptor console::program =
    console::describe<fields, console::no_conditions<instance>, run>(
        "self_avoiding_walks", console::program_kind::gallery, "none beyond the ranges", program_about,
        raster::window_width, raster::window_height);
