// Writes the pages of a gallery as its code leaves the surface at each wait,
// DIR/<gallery>-page<N>.ppm, N = 1, 2, ...:
//   gallery_pages lattice_paths|self_avoiding_walks DIR
// The real-window test compares the window with them; scripts/gallery_pictures.sh
// turns them into the README's pictures.
#include <cstdio>
#include <exception>
#include <string>

#include "lattice_paths.h"
#include "picture.h"
#include "raster.h"
#include "self_avoiding_walks.h"

namespace {

std::string prefix;
int pages = 0;

void save_page()
{
    write_ppm(screen, prefix + "-page" + std::to_string(++pages) + ".ppm");
}

void no_show() {}

} // namespace

int main(int argc, char* argv[])
{
    const std::string gallery = argc == 3 ? argv[1] : "";
    if (gallery != "lattice_paths" && gallery != "self_avoiding_walks") {
        std::fprintf(stderr, "usage: gallery_pages lattice_paths|self_avoiding_walks DIR\n");
        return 2;
    }
    try {
        prefix = std::string(argv[2]) + "/" + gallery;
        screen = make_window_surface();
        if (gallery == "lattice_paths")
            run_lattice_paths(no_show, save_page);
        else
            run_self_avoiding_walks(no_show, save_page);
        SDL_FreeSurface(screen);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery_pages: %s\n", e.what());
        return 1;
    }
    return 0;
}
