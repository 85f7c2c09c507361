// Pictures of the window (raster::window_width x raster::window_height) for
// the gallery tests, one character per pixel: '.' white, '#' black, 'r' red,
// '?' any other colour.
//
// The expected pages are kept as text: a header line naming the window's size
//   window W x H, white outside columns L ... R, rows T ... B
// the legend line, then rows T ... B, each the characters of columns L ... R.
#pragma once

#include <set>
#include <string>
#include <utility>

#include <SDL.h>
#include <gtest/gtest.h>

#include "raster/raster.h"

struct Picture {
    std::string pixels = std::string(raster::window_width * raster::window_height, '.');  // row after row
    char at(int x, int y) const { return pixels[x + y * raster::window_width]; }
    void set(int x, int y, char c) { pixels[x + y * raster::window_width] = c; }
};

// Columns left ... right, rows top ... bottom, inclusive.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const Box&) const = default;
};

// The smallest box holding every non-white pixel.
Box bounding_box(const Picture& picture);

Picture read_picture(const std::string& path);

// The figures of a page: its groups of non-white pixels, each pixel joined to
// its eight neighbours (so two figures one white pixel apart, diagonally
// too, count as two, and touching ones as one).
int figure_count(const Picture& picture);

// The surface in picture characters, by the colours of its pixel values.
Picture picture_of(SDL_Surface* surface);

// Success when both are the same; otherwise the number of differing pixels and the first few.
::testing::AssertionResult same_picture(const Picture& expected, const Picture& actual);

// An offscreen surface of the window's size and depth, laid out like the
// window's (0x00RRGGBB).
SDL_Surface* make_window_surface();

// The surface as a binary PPM file.
void write_ppm(SDL_Surface* surface, const std::string& path);

// The shapes the galleries are made of, as pixel sets.
using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// One cell up, half-width 2, from (x, y): rows y - 10 ... y - 1 over
// x - 2 ... x + 2, row y over x - 1 ... x + 1, and from y = 138 on, where the
// last sample is stored as exactly y - 10, also (x - 2, y - 11) and (x + 2, y - 11).
PixelSet stroke_up(int x, int y);

// One cell right, half-width 2, from (x, y): columns x ... x + 9 over
// y - 2 ... y + 2, and column x + 10 only at (x + 10, y) up to x = 118, over
// all five rows from x = 119 on.
PixelSet stroke_right(int x, int y);

// The radius-2 circle around (cx, cy): 16 pixels, (cx, cy +- 2), (cx +- 1, cy +- 2),
// (cx +- 1, cy +- 1), (cx +- 2, cy +- 1), (cx +- 2, cy).
PixelSet ring_of_radius_2(int cx, int cy);
