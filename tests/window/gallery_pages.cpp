// Writes the pages of a gallery as its code leaves the surface at each wait,
// DIR/<gallery>-page<N>.ppm, N = 1, 2, ...:
//   gallery_pages GALLERY DIR
// The real-window test compares the window with them; scripts/gallery_pictures.sh
// turns them into the README's pictures.
#include <cstdio>
#include <exception>
#include <string>

#include "galleries.h"
#include "picture.h"
#include "raster.h"

namespace {

std::string prefix;
int pages = 0;

void save_page()
{
    write_ppm(raster::screen, prefix + "-page" + std::to_string(++pages) + ".ppm");
}

void no_show() {}

} // namespace

int main(int argc, char* argv[])
{
    const Gallery* chosen = nullptr;
    for (const Gallery& gallery : galleries)
        if (argc == 3 && argv[1] == std::string(gallery.name))
            chosen = &gallery;
    if (chosen == nullptr) {
        std::string names;
        for (const Gallery& gallery : galleries) {
            if (!names.empty())
                names += '|';
            names += gallery.name;
        }
        std::fprintf(stderr, "usage: gallery_pages %s DIR\n", names.c_str());
        return 2;
    }
    try {
        prefix = std::string(argv[2]) + "/" + chosen->name;
        raster::screen = make_window_surface();
        chosen->run(no_show, save_page);
        SDL_FreeSurface(raster::screen);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery_pages: %s\n", e.what());
        return 1;
    }
    return 0;
}
