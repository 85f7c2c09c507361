#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "lattice_paths.h"
#include "picture.h"
#include "raster/raster.h"

namespace {

// The layout: 15 figures to a row from (10, 50), anchors 50 pixels
// apart, rows 55 apart; figure k counts from 1.
Pixel anchor(int k)
{
    return {10 + 50 * ((k - 1) % 15), 50 + 55 * ((k - 1) / 15)};
}

// The 70 arrangements of four R and four U in lexicographic order, R before U.
std::vector<std::string> paths_in_order()
{
    std::vector<std::string> paths;
    std::string path = "RRRRUUUU";
    do
        paths.push_back(path);
    while (std::next_permutation(path.begin(), path.end()));
    return paths;
}

// The figure of a path at an anchor, from the stroke shapes: the black 4 x 4
// grid of 10-pixel cells, then the red strokes, one cell each.
void draw_expected_figure(Picture& picture, Pixel at, const std::string& path)
{
    const auto [tx, ty] = at;
    for (int i = 0; i <= 4; ++i)
        for (int s = 0; s <= 40; ++s) {
            picture.set(tx + 10 * i, ty - s, '#');
            picture.set(tx + s, ty - 10 * i, '#');
        }
    int x = tx, y = ty;
    for (const char step : path) {
        for (const auto& [px, py] : step == 'U' ? stroke_up(x, y) : stroke_right(x, y))
            picture.set(px, py, 'r');
        (step == 'U' ? y : x) += step == 'U' ? -10 : 10;
    }
}

PixelSet expected_figure(Pixel at, const std::string& path)
{
    Picture picture;
    draw_expected_figure(picture, at, path);
    PixelSet pixels;
    for (int y = 0; y < raster::window_height; ++y)
        for (int x = 0; x < raster::window_width; ++x)
            if (picture.at(x, y) != '.')
                pixels.emplace(x, y);
    return pixels;
}

// The path a figure of the picture draws, read off the midpoints of its
// cell edges: from the grid's bottom-left corner, R when the edge to the
// right is red, U when the edge above is.
std::string path_in(const Picture& picture, Pixel at)
{
    std::string path;
    int x = at.first, y = at.second;
    while (path.size() < 8) {
        if (x < at.first + 40 && picture.at(x + 5, y) == 'r') {
            path += 'R';
            x += 10;
        } else if (y > at.second - 40 && picture.at(x, y - 5) == 'r') {
            path += 'U';
            y -= 10;
        } else {
            path += '?';
            break;
        }
    }
    return path;
}

std::string picture_file()
{
    return std::string(TEST_DATA_DIR) + "/lattice_paths.page1.txt";
}

struct SampledFigure {
    int k;
    Pixel at;
    const char* path;
};

const std::vector<SampledFigure> sampled_figures = {
    {1, {10, 50}, "RRRRUUUU"},   {2, {60, 50}, "RRRURUUU"},    {15, {710, 50}, "RRUUUURR"},
    {16, {10, 105}, "RURRRUUU"}, {70, {460, 270}, "UUUURRRR"},
};

const std::vector<std::string> first_row = {
    "RRRRUUUU", "RRRURUUU", "RRRUURUU", "RRRUUURU", "RRRUUUUR", "RRURRUUU", "RRURURUU", "RRURUURU",
    "RRURUUUR", "RRUURRUU", "RRUURURU", "RRUURUUR", "RRUUURRU", "RRUUURUR", "RRUUUURR",
};

// The monotone paths from (0, 0) to (right, up), counted by Pascal's rule:
// a path reaches a point from the left or from below.
long long paths_by_pascal(int right, int up)
{
    std::vector<std::vector<long long>> count(right + 1, std::vector<long long>(up + 1, 1));
    for (int x = 1; x <= right; ++x)
        for (int y = 1; y <= up; ++y)
            count[x][y] = count[x - 1][y] + count[x][y - 1];
    return count[right][up];
}

TEST(LatticePathsOrder, FirstRowAndSampledFiguresInSearchOrder)
{
    const std::vector<std::string> paths = paths_in_order();
    // C(8, 4) = 70, the count the catalogue gives.
    EXPECT_EQ(static_cast<long long>(paths.size()), paths_by_pascal(4, 4));
    ASSERT_EQ(paths.size(), 70u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 15), first_row);
    for (const SampledFigure& figure : sampled_figures) {
        EXPECT_EQ(paths[figure.k - 1], figure.path) << "figure " << figure.k;
        EXPECT_EQ(anchor(figure.k), figure.at) << "figure " << figure.k;
    }
}

// The expected page holds the 70 figures in search order at their
// anchors, each made of the stroke shapes, and nothing else.
TEST(LatticePathsExpectedPage, HoldsTheSeventyFiguresOnTheirAnchorsAndNothingElse)
{
    const Picture page = read_picture(picture_file());
    EXPECT_EQ(bounding_box(page), (Box{8, 8, 750, 270}));
    Picture expected;
    const std::vector<std::string> paths = paths_in_order();
    for (int k = 1; k <= 70; ++k)
        draw_expected_figure(expected, anchor(k), paths[k - 1]);
    EXPECT_TRUE(same_picture(expected, page));
}

TEST(LatticePathsExpectedPage, ShowsTheFirstRowAndTheSampledFigures)
{
    const Picture page = read_picture(picture_file());
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(path_in(page, anchor(k)), first_row[k - 1]) << "figure " << k;
    for (const SampledFigure& figure : sampled_figures)
        EXPECT_EQ(path_in(page, figure.at), figure.path) << "figure " << figure.k;
    // Five rows: the 70th figure is the last, the 71st place stays white.
    EXPECT_EQ(page.at(460, 270), 'r');
    EXPECT_EQ(bounding_box(page).right, 750);
    for (int x = 508; x < raster::window_width; ++x)
        for (int y = 225; y < raster::window_height; ++y)
            ASSERT_EQ(page.at(x, y), '.') << x << ", " << y;
    // Figure 1 turns up at column 50 after a right stroke from x = 40: below
    // the corner, column 50 has only the centre row of that stroke. Figure 3
    // turns up at column 140 after a right stroke from x = 130, which fills
    // column 140 over rows 48 ... 52.
    EXPECT_EQ(path_in(page, anchor(3)), "RRRUURUU");
    EXPECT_EQ(page.at(50, 51), '.');
    EXPECT_EQ(page.at(50, 52), '.');
    EXPECT_EQ(page.at(140, 51), 'r');
    EXPECT_EQ(page.at(140, 52), 'r');
}

// The surface at each wait, and after each figure.
std::vector<Picture> pages;
std::vector<Uint32> last_words;
std::vector<PixelSet> figures;  // the pixels each figure changed
int figures_at_wait = 0;

// Whole rows unchanged since the previous figure are passed over with one
// comparison; the others are compared pixel by pixel.
void record_figure()
{
    const auto* words = static_cast<const Uint32*>(raster::screen->pixels);
    PixelSet changed;
    for (int y = 0; y < raster::window_height; ++y) {
        const Uint32* row = words + y * raster::window_width;
        Uint32* last_row = last_words.data() + y * raster::window_width;
        if (std::memcmp(row, last_row, raster::window_width * sizeof(Uint32)) == 0)
            continue;
        for (int x = 0; x < raster::window_width; ++x)
            if (row[x] != last_row[x])
                changed.emplace(x, y);
        std::memcpy(last_row, row, raster::window_width * sizeof(Uint32));
    }
    figures.push_back(changed);
}

void record_page()
{
    pages.push_back(picture_of(raster::screen));
    figures_at_wait = static_cast<int>(figures.size());
}

// The compiled-in grid.
constexpr lattice_paths_instance four_by_four{4, 4};

void no_announcement(int, int, int, int, int) {}

class LatticePaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        raster::screen = make_window_surface();
        pages.clear();
        figures.clear();
        // The surface starts black: the program fills it with white first.
        SDL_FillRect(raster::screen, nullptr, 0);
        last_words = std::vector<Uint32>(raster::window_width * raster::window_height, 0xFFFFFF);
    }
    void TearDown() override
    {
        SDL_FreeSurface(raster::screen);
        raster::screen = nullptr;
    }
};

TEST_F(LatticePaths, DrawsTheExpectedPageAndWaitsOnlyAtTheEnd)
{
    run_lattice_paths(four_by_four, record_figure, record_page, no_announcement);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(figures.size(), 70u);
    EXPECT_EQ(figures_at_wait, 70);
    EXPECT_TRUE(same_picture(read_picture(picture_file()), pages[0]));
    EXPECT_EQ(bounding_box(pages[0]), (Box{8, 8, 750, 270}));
}

TEST_F(LatticePaths, DrawsEachFigureAtItsAnchorInOrder)
{
    run_lattice_paths(four_by_four, record_figure, record_page, no_announcement);
    ASSERT_EQ(figures.size(), 70u);
    for (const SampledFigure& sample : sampled_figures)
        EXPECT_EQ(figures[sample.k - 1], expected_figure(sample.at, sample.path)) << "figure " << sample.k;
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(figures[k - 1], expected_figure(anchor(k), first_row[k - 1])) << "figure " << k;
    const std::vector<std::string> paths = paths_in_order();
    for (int k = 1; k <= 70; ++k)
        EXPECT_EQ(figures[k - 1], expected_figure(anchor(k), paths[k - 1])) << "figure " << k << ", " << paths[k - 1];
}

// The whole program as it runs in a window, under SDL's dummy video driver,
// with the keys pressed before the page is complete: drawing does not look
// at them, and the final wait takes the first one at once.
TEST(LatticePathsWindow, KeysPressedWhileDrawingEndTheFinalWait)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(raster::open_window("lattice_paths"));
    SDL_Event event{};
    while (SDL_PollEvent(&event) == 1) {
    }
    for (const Uint8 type : {SDL_MOUSEBUTTONDOWN, SDL_KEYUP, SDL_QUIT, SDL_KEYDOWN}) {
        event = SDL_Event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }
    std::signal(SIGALRM, [](int) { _exit(1); });
    alarm(10);
    run_lattice_paths(four_by_four, [] { SDL_Flip(raster::screen); }, raster::wait_key_or_quit, no_announcement);
    alarm(0);
    EXPECT_TRUE(same_picture(read_picture(picture_file()), picture_of(raster::screen)));
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, SDL_KEYDOWN);
    EXPECT_EQ(SDL_PollEvent(&event), 0);
    SDL_Quit();
    raster::screen = nullptr;
}

} // namespace

namespace {

// Every accepted size drawn offscreen: the paths drawn are C(m + n, m) by
// Pascal's rule, the pages follow as many as needed, each full but the last,
// and on each page the figures, counted as groups of connected non-white
// pixels, are as many as the figures drawn there (none touches another, none
// is split), none reaching the window's outermost rows and columns.
int flips_on_page;
std::vector<int> flips_per_page;
std::vector<Picture> size_pages;
std::vector<std::pair<int, int>> announced;  // (page, pages)

void count_flip()
{
    ++flips_on_page;
}

void keep_page()
{
    flips_per_page.push_back(flips_on_page);
    flips_on_page = 0;
    size_pages.push_back(picture_of(raster::screen));
}

void keep_announcement(int page, int pages, int figures, int before, int total)
{
    announced.emplace_back(page, pages);
    int drawn = 0;
    for (const int flips : flips_per_page)
        drawn += flips;
    EXPECT_EQ(before, drawn) << "page " << page;
    EXPECT_LE(before + figures, total) << "page " << page;
}

} // namespace

TEST(LatticePathsSizes, EveryAcceptedSizeHasItsPathsOnPagesWhereNoneTouches)
{
    raster::screen = make_window_surface();
    int sizes = 0;
    for (int m = 1; m <= SIDE_MAX; ++m)
        for (int n = 1; n <= SIDE_MAX && m + n <= STEPS_MAX; ++n) {
            ++sizes;
            flips_on_page = 0;
            flips_per_page.clear();
            size_pages.clear();
            announced.clear();
            run_lattice_paths({m, n}, count_flip, keep_page, keep_announcement);
            const long long expected = paths_by_pascal(m, n);
            const raster::tiling tiles = lattice_paths_tiling({m, n});
            const int per_page = tiles.columns * tiles.rows;
            ASSERT_GT(per_page, 0) << m << " by " << n;
            const int pages = static_cast<int>((expected + per_page - 1) / per_page);
            ASSERT_EQ(static_cast<int>(size_pages.size()), pages) << m << " by " << n;
            ASSERT_EQ(static_cast<int>(announced.size()), pages) << m << " by " << n;
            long long drawn = 0;
            for (int page = 0; page < pages; ++page) {
                const int on_page = flips_per_page[page];
                drawn += on_page;
                EXPECT_EQ(announced[page], std::make_pair(page + 1, pages));
                if (page + 1 < pages) {
                    EXPECT_EQ(on_page, per_page) << m << " by " << n << ", page " << page + 1;
                }
                EXPECT_EQ(figure_count(size_pages[page]), on_page) << m << " by " << n << ", page " << page + 1;
                const Box box = bounding_box(size_pages[page]);
                EXPECT_GE(box.left, 1) << m << " by " << n;
                EXPECT_GE(box.top, 1) << m << " by " << n;
                EXPECT_LE(box.right, raster::window_width - 2) << m << " by " << n;
                EXPECT_LE(box.bottom, raster::window_height - 2) << m << " by " << n;
            }
            EXPECT_EQ(drawn, expected) << m << " by " << n;
        }
    // Sides 1 to 7 with m + n <= 10: 7 + 7 + 7 + 6 + 5 + 4 + 3 sizes.
    EXPECT_EQ(sizes, 39);
    SDL_FreeSurface(raster::screen);
    raster::screen = nullptr;
}

// The largest sizes: C(10, 5) = 252 paths of the 5 by 5 grid on three pages,
// and the two sizes past the bounds have no tiling to fear: they are refused.
TEST(LatticePathsSizes, LargestGridTakesThreePages)
{
    const raster::tiling tiles = lattice_paths_tiling({5, 5});
    EXPECT_EQ(raster::page_count(static_cast<int>(paths_by_pascal(5, 5)), tiles.columns * tiles.rows), 3);
    EXPECT_EQ(lattice_paths_count({5, 5}), 252);
    EXPECT_EQ(lattice_paths_count({7, 3}), 120);
    EXPECT_EQ(lattice_paths_count({1, 1}), 2);
}

// At 4 by 4 the tiling is the original gallery's: 15 grids a row, 10 rows,
// the first bottom-left corner at (10, 50), 50 across and 55 down.
TEST(LatticePathsSizes, DefaultTilingIsTheOriginalOne)
{
    const raster::tiling tiles = lattice_paths_tiling({4, 4});
    EXPECT_EQ(tiles.first_x, 10);
    EXPECT_EQ(tiles.first_y, 50);
    EXPECT_EQ(tiles.step_x, 50);
    EXPECT_EQ(tiles.step_y, 55);
    EXPECT_EQ(tiles.columns, 15);
    EXPECT_EQ(tiles.rows, 10);
}
