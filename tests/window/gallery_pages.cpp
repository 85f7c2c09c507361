// Writes the pages of a gallery as its code leaves the surface at each wait,
// DIR/<gallery>-page<N>.ppm, N = 1, 2, ..., on the gallery's own instance or
// one given as the gallery takes it (checked by the same code):
//   <gallery>_pages GALLERY DIR [INSTANCE...]
// Built once per gallery, linked with its descriptor. The real-window test
// compares the window with them; scripts/gallery_pictures.sh turns them into
// the README's pictures.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "console/program.h"
#include "picture.h"
#include "raster/raster.h"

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
    const console::descriptor& gallery = console::program;
    if (argc < 3 || argv[1] != std::string(gallery.name)) {
        std::fprintf(stderr, "usage: %s_pages %s DIR [INSTANCE...]\n", gallery.name, gallery.name);
        return 2;
    }
    std::vector<const char*> instance = {argv[0]};
    for (int k = 3; k < argc; ++k)
        instance.push_back(argv[k]);
    std::vector<int> values(gallery.parameters.size());
    const int status = console::read_instance(gallery, static_cast<int>(instance.size()), instance.data(), values);
    if (status >= 0)
        return status;
    try {
        prefix = std::string(argv[2]) + "/" + gallery.name;
        raster::screen = make_window_surface();
        raster::show_figure = no_show;
        raster::wait_page = save_page;
        gallery.run(values);
        SDL_FreeSurface(raster::screen);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s_pages: %s\n", gallery.name, e.what());
        return 1;
    }
    return 0;
}
