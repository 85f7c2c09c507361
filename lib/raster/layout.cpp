#include "raster/layout.h"

namespace raster {

namespace {

// The most tiles from first on, step apart, whose pixels from first - before
// to first + (n - 1) step + after stay within [1, size - 2].
int tiles_along(int first, int before, int after, int step, int size)
{
    if (first - before < 1 || first + after > size - 2)
        return 0;
    return (size - 2 - after - first) / step + 1;
}

} // namespace

tiling tile_page(extent figure, int first_x, int first_y, int step_x, int step_y, int width, int height)
{
    return {first_x,
            first_y,
            step_x,
            step_y,
            tiles_along(first_x, figure.left, figure.right, step_x, width),
            tiles_along(first_y, figure.up, figure.down, step_y, height)};
}

int page_count(int count, int per_page)
{
    return count <= per_page ? 1 : (count + per_page - 1) / per_page;
}

int figures_on_page(int count, int per_page, int page)
{
    const int before = page * per_page;
    if (before >= count)
        return 0;
    return count - before < per_page ? count - before : per_page;
}

} // namespace raster
