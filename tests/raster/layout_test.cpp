// The tiling of a gallery's pages at the edges of its rule: the last column
// and row that keep a figure off the window's outermost pixels, the first that
// would not, a first figure that does not fit, and the pages of a count.
#include <gtest/gtest.h>

#include "raster/layout.h"
#include "raster/raster.h"

namespace {

constexpr int W = raster::window_width;
constexpr int H = raster::window_height;

TEST(TilePage, LastTileKeepsOffTheOutermostColumnAndRow)
{
    // Anchors at 10, 60, ..., 10 + 15 * 50 = 760: a figure reaching exactly
    // the last column but one, W - 2, from the 16th anchor fits; one pixel
    // more and the 16th tile is gone.
    const int reach = W - 2 - 760;
    EXPECT_EQ(raster::tile_page({3, reach, 0, 0}, 10, 1, 50, 50, W, H).columns, 16);
    EXPECT_EQ(raster::tile_page({3, reach + 1, 0, 0}, 10, 1, 50, 50, W, H).columns, 15);
    // Rows the same way, from the anchor down to row H - 2: rows at 46, 96,
    // ..., 46 + 11 * 50 = 596.
    const int below = H - 2 - 596;
    EXPECT_EQ(raster::tile_page({0, 0, 5, below}, 1, 46, 1, 50, W, H).rows, 12);
    EXPECT_EQ(raster::tile_page({0, 0, 5, below + 1}, 1, 46, 1, 50, W, H).rows, 11);
}

TEST(TilePage, FirstFigureMustFitOrThereIsNoTile)
{
    // The first figure reaching column 0 or row 0, or past the far edge.
    EXPECT_EQ(raster::tile_page({10, 0, 0, 0}, 10, 1, 50, 50, W, H).columns, 0);
    EXPECT_GT(raster::tile_page({9, 0, 0, 0}, 10, 1, 50, 50, W, H).columns, 0);
    EXPECT_EQ(raster::tile_page({0, 0, 20, 0}, 1, 20, 50, 50, W, H).rows, 0);
    EXPECT_GT(raster::tile_page({0, 0, 19, 0}, 1, 20, 50, 50, W, H).rows, 0);
    EXPECT_EQ(raster::tile_page({0, W - 12 + 1, 0, 0}, 10, 1, 50, 50, W, H).columns, 0);
    EXPECT_EQ(raster::tile_page({0, W - 12, 0, 0}, 10, 1, 50, 50, W, H).columns, 1);
}

TEST(TilePage, KeepsTheGivenAnchorAndSteps)
{
    const raster::tiling t = raster::tile_page({2, 42, 42, 2}, 10, 50, 50, 55, W, H);
    EXPECT_EQ(t.first_x, 10);
    EXPECT_EQ(t.first_y, 50);
    EXPECT_EQ(t.step_x, 50);
    EXPECT_EQ(t.step_y, 55);
    EXPECT_EQ(t.columns, (W - 2 - 42 - 10) / 50 + 1);
    EXPECT_EQ(t.rows, (H - 2 - 2 - 50) / 55 + 1);
}

TEST(Pages, CountAndFiguresOfEachPage)
{
    struct Case {
        int count, per_page, pages;
    } cases[] = {{1, 150, 1}, {150, 150, 1}, {151, 150, 2}, {300, 150, 2}, {301, 150, 3}, {195, 120, 2}, {0, 10, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(raster::page_count(c.count, c.per_page), c.pages) << c.count << " by " << c.per_page;
    EXPECT_EQ(raster::figures_on_page(195, 120, 0), 120);
    EXPECT_EQ(raster::figures_on_page(195, 120, 1), 75);
    EXPECT_EQ(raster::figures_on_page(195, 120, 2), 0);
    EXPECT_EQ(raster::figures_on_page(240, 120, 1), 120);
    EXPECT_EQ(raster::figures_on_page(70, 150, 0), 70);
}

} // namespace
