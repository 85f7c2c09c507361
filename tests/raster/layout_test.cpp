// The tiling of a gallery's pages at the edges of its rule: the last column
// and row that keep a figure off the window's outermost pixels, the first that
// would not, a first figure that does not fit, and the pages of a count.
#include <gtest/gtest.h>

#include "raster/layout.h"

namespace {

constexpr int W = 800;
constexpr int H = 600;

TEST(TilePage, LastTileKeepsOffTheOutermostColumnAndRow)
{
    // A figure 3 pixels left and 4 right of its anchor, first at x = 10, 50
    // apart: the last anchor x may be 798 - 4 = 794, that is 10 + 15 * 50 =
    // 760 (16 tiles); with 35 to the right, 10 + 14 * 50 + 35 = 745 fits,
    // 760 + 35 = 795 fits too, and 36 more would not.
    EXPECT_EQ(raster::tile_page({3, 4, 0, 0}, 10, 1, 50, 50, W, H).columns, 16);
    EXPECT_EQ(raster::tile_page({3, 38, 0, 0}, 10, 1, 50, 50, W, H).columns, 16);  // 760 + 38 = 798
    EXPECT_EQ(raster::tile_page({3, 39, 0, 0}, 10, 1, 50, 50, W, H).columns, 15);  // 799 is the edge
    // Rows the same way, from the bottom: 598 is the last row a figure may use.
    EXPECT_EQ(raster::tile_page({0, 0, 5, 2}, 1, 46, 1, 50, W, H).rows, 12);  // 46 + 11 * 50 + 2 = 598
    EXPECT_EQ(raster::tile_page({0, 0, 5, 3}, 1, 46, 1, 50, W, H).rows, 11);  // 599 is the edge
}

TEST(TilePage, FirstFigureMustFitOrThereIsNoTile)
{
    // The first figure reaching column 0 or row 0, or past the far edge.
    EXPECT_EQ(raster::tile_page({10, 0, 0, 0}, 10, 1, 50, 50, W, H).columns, 0);
    EXPECT_EQ(raster::tile_page({9, 0, 0, 0}, 10, 1, 50, 50, W, H).columns, 16);
    EXPECT_EQ(raster::tile_page({0, 0, 20, 0}, 1, 20, 50, 50, W, H).rows, 0);
    EXPECT_EQ(raster::tile_page({0, 0, 19, 0}, 1, 20, 50, 50, W, H).rows, 12);
    EXPECT_EQ(raster::tile_page({0, 789, 0, 0}, 10, 1, 50, 50, W, H).columns, 0);
    EXPECT_EQ(raster::tile_page({0, 788, 0, 0}, 10, 1, 50, 50, W, H).columns, 1);
}

TEST(TilePage, KeepsTheGivenAnchorAndSteps)
{
    const raster::tiling t = raster::tile_page({2, 42, 42, 2}, 10, 50, 50, 55, W, H);
    EXPECT_EQ(t.first_x, 10);
    EXPECT_EQ(t.first_y, 50);
    EXPECT_EQ(t.step_x, 50);
    EXPECT_EQ(t.step_y, 55);
    EXPECT_EQ(t.columns, 15);
    EXPECT_EQ(t.rows, 10);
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
