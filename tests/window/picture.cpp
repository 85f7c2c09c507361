/*
 * Converts between SDL surfaces, one-character-per-pixel pictures and files, and measures and
 * compares the pictures. Surfaces are read through for_each_rgb, which hands their pixels row by
 * row to picture_of and write_ppm. A picture from a surface and one read from a text page have the
 * same form, so same_picture can set one against the other. The stroke and ring functions build
 * shapes as coordinate sets and touch no surface. Trouble with a file or a surface is thrown,
 * while a difference between pictures is returned as a test result.
 */
#include "picture.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// read_picture compares the second line of a page file with this text exactly, so a change here,
// even in the spacing, makes it reject files written with the old legend.
const char* const legend = ". white  # black  r red";

char colour_char(Uint8 r, Uint8 g, Uint8 b)
{
    if (r == 255 && g == 255 && b == 255)
        return '.';
    if (r == 0 && g == 0 && b == 0)
        return '#';
    if (r == 255 && g == 0 && b == 0)
        return 'r';
    return '?';
}

// A surface that must be locked and cannot be has no pixel memory to read.
template <class Visit>
void for_each_rgb(SDL_Surface* surface, Visit&& visit)
{
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0)
        throw std::runtime_error(std::string("SDL_LockSurface: ") + SDL_GetError());
    for (int y = 0; y < surface->h; ++y) {
        // pitch is a row's length in bytes and may include padding, so the offset is added to a
        // byte pointer before the cast. Reading through Uint32 needs a surface of 32 bits per
        // pixel.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(row[x], surface->format, &r, &g, &b);
            visit(x, y, r, g, b);
        }
    }
    if (locked)
        SDL_UnlockSurface(surface);
}

} // namespace

Box bounding_box(const Picture& picture)
{
    // The box starts inside out, so the first non-white pixel sets all four sides. An all-white
    // picture returns it unchanged, with left greater than right.
    Box box{raster::window_width, raster::window_height, -1, -1};
    for (int y = 0; y < raster::window_height; ++y)
        for (int x = 0; x < raster::window_width; ++x)
            if (picture.at(x, y) != '.') {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A flood fill: the scan starts a figure at an unseen non-white pixel and marks everything
// connected to it before moving on, so a figure is counted once. The explicit stack keeps a large
// figure from using up the call stack.
int figure_count(const Picture& picture)
{
    std::vector<bool> seen(picture.pixels.size());
    std::vector<int> pending;
    int figures = 0;
    for (std::size_t start = 0; start < picture.pixels.size(); ++start) {
        if (seen[start] || picture.pixels[start] == '.')
            continue;
        ++figures;
        seen[start] = true;
        pending.push_back(static_cast<int>(start));
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % raster::window_width;
            const int y = at / raster::window_width;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // Without the tests on nx, column -1 would index the last pixel of the row
                    // above and join figures at opposite edges.
                    if (nx < 0 || ny < 0 || nx >= raster::window_width || ny >= raster::window_height)
                        continue;
                    const int next = nx + ny * raster::window_width;
                    if (!seen[next] && picture.pixels[next] != '.') {
                        // Marking on push rather than on pop keeps a pixel from entering the stack
                        // twice.
                        seen[next] = true;
                        pending.push_back(next);
                    }
                }
        }
    }
    return figures;
}

Picture read_picture(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::string header, key;
    std::getline(in, header);
    std::getline(in, key);
    int width = 0, height = 0;
    Box box{};
    // The header gives columns before rows, so right is read ahead of top, unlike the field order
    // of Box.
    if (std::sscanf(header.c_str(), "window %d x %d, white outside columns %d ... %d, rows %d ... %d", &width,
                    &height, &box.left, &box.right, &box.top, &box.bottom) != 6 ||
        width != raster::window_width || height != raster::window_height || key != legend)
        throw std::runtime_error(path + ": not a picture of the window");
    Picture picture;
    std::string row;
    for (int y = box.top; y <= box.bottom; ++y) {
        if (!std::getline(in, row) || static_cast<int>(row.size()) != box.right - box.left + 1)
            throw std::runtime_error(path + ": row " + std::to_string(y) + " is missing or has the wrong length");
        // The picture starts all white, so only the box has to be filled in. The row has the
        // length it replaces, 5 characters for columns 3 ... 7, and the later rows stay in place.
        picture.pixels.replace(y * raster::window_width + box.left, row.size(), row);
    }
    // Even an empty extra line counts as a row here; the line end of the last row does not.
    if (std::getline(in, row))
        throw std::runtime_error(path + ": more rows than its box");
    return picture;
}

Picture picture_of(SDL_Surface* surface)
{
    // Picture::set computes its index from the window's width without a range check, so another
    // size would put pixels in the wrong place or outside the string.
    if (surface->w != raster::window_width || surface->h != raster::window_height)
        throw std::runtime_error("the surface is not the window's size, " + std::to_string(raster::window_width) +
                                 " x " + std::to_string(raster::window_height));
    Picture picture;
    for_each_rgb(surface, [&picture](int x, int y, Uint8 r, Uint8 g, Uint8 b) { picture.set(x, y, colour_char(r, g, b)); });
    return picture;
}

::testing::AssertionResult same_picture(const Picture& expected, const Picture& actual)
{
    int differing = 0;
    std::ostringstream first;
    // The count goes up only where the characters differ, and it covers the whole window, while
    // the message describes the first ten.
    for (int y = 0; y < raster::window_height; ++y)
        for (int x = 0; x < raster::window_width; ++x)
            if (expected.at(x, y) != actual.at(x, y) && ++differing <= 10)
                first << " (" << x << ", " << y << ") '" << expected.at(x, y) << "' expected, '" << actual.at(x, y)
                      << "' found;";
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ:" << first.str();
}

SDL_Surface* make_window_surface()
{
    // The masks place red, green and blue, and the final 0 means no alpha. The caller owns the
    // surface and releases it with SDL_FreeSurface.
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, raster::window_width, raster::window_height, raster::window_depth,
                             0xFF0000, 0xFF00, 0xFF, 0);
    if (surface == nullptr)
        throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    return surface;
}

void write_ppm(SDL_Surface* surface, const std::string& path)
{
    std::string bytes;
    // SDL_GetRGB has already undone the surface's own layout and padding, so the bytes follow in
    // the red, green, blue order that P6 expects.
    for_each_rgb(surface, [&bytes](int, int, Uint8 r, Uint8 g, Uint8 b) {
        bytes += static_cast<char>(r);
        bytes += static_cast<char>(g);
        bytes += static_cast<char>(b);
    });
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << surface->w << " " << surface->h << "\n255\n" << bytes;
    // Flushing here brings out a failed open or write while it can still be reported; the
    // destructor would drop it silently.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

PixelSet stroke_up(int x, int y)
{
    PixelSet set;
    // The block is 5 columns by 10 rows, so the set holds 50 + 3 = 53 pixels, or 55 from y = 138
    // on.
    for (int row = y - 10; row <= y - 1; ++row)
        for (int column = x - 2; column <= x + 2; ++column)
            set.emplace(column, row);
    for (int column = x - 1; column <= x + 1; ++column)
        set.emplace(column, y);
    if (y >= 138) {
        set.emplace(x - 2, y - 11);
        set.emplace(x + 2, y - 11);
    }
    return set;
}

PixelSet stroke_right(int x, int y)
{
    PixelSet set;
    for (int column = x; column <= x + 9; ++column)
        for (int row = y - 2; row <= y + 2; ++row)
            set.emplace(column, row);
    // The end column adds one pixel up to x = 118, 51 in all, and five from x = 119 on, 55 in all.
    for (int row = y - 2; row <= y + 2; ++row)
        if (row == y || x >= 119)
            set.emplace(x + 10, row);
    return set;
}

PixelSet ring_of_radius_2(int cx, int cy)
{
    PixelSet set;
    // Signs s and t mirror one eighth of the ring: two pixels for each s and three for each pair
    // give 4 + 12 = 16.
    for (const int s : {-1, 1}) {
        set.emplace(cx, cy + 2 * s);
        set.emplace(cx + 2 * s, cy);
        for (const int t : {-1, 1}) {
            set.emplace(cx + s, cy + 2 * t);
            set.emplace(cx + s, cy + t);
            set.emplace(cx + 2 * s, cy + t);
        }
    }
    return set;
}
