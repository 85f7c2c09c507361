// Where a gallery's figures go: rows of equal tiles, page after page. Pure
// arithmetic on the window's size, for both galleries and their tests.
#pragma once

namespace raster {

// The pixels a figure may cover around its anchor: columns anchor - left to
// anchor + right, rows anchor - up to anchor + down, inclusive.
struct extent {
    int left;
    int right;
    int up;
    int down;
};

// A page's tiles: the first anchor, the steps from a figure's anchor to the
// next one's in a row and from a row to the next, and how many of each.
struct tiling {
    int first_x;
    int first_y;
    int step_x;
    int step_y;
    int columns;
    int rows;
};

// The tiling of figures of the given extent, steps apart, whose first anchor
// is (first_x, first_y): as many columns and rows as keep every pixel of every
// figure off the window's outermost rows and columns, within [1, width - 2] x
// [1, height - 2]. Two figures stay apart by at least one white pixel in
// every direction, diagonals included, when step_x > left + right + 1 and
// step_y > up + down + 1. No tile when even the first figure does not fit:
// columns or rows 0.
tiling tile_page(extent figure, int first_x, int first_y, int step_x, int step_y, int width, int height);

// The figures on page `page` (from 0) of count figures, per_page to a page.
int figures_on_page(int count, int per_page, int page);

// The number of pages for count figures, per_page to a page (at least one
// page, the last one possibly partly empty).
int page_count(int count, int per_page);

} // namespace raster
