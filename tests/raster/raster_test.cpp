#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "capture.h"
#include "picture.h"
#include "raster/raster.h"

using namespace raster;

namespace {

int flips = 0;

} // namespace

// Every SDL_Flip of the toolkit, counted on its way to SDL.
extern "C" int SDL_Flip(SDL_Surface* surface)
{
    using flip_function = int (*)(SDL_Surface*);
    static const auto real_flip = reinterpret_cast<flip_function>(dlsym(RTLD_NEXT, "SDL_Flip"));
    ++flips;
    return real_flip(surface);
}

namespace {

using Pixels = std::vector<Pixel>;

constexpr Uint32 background = 0x000000;
constexpr Uint32 ink = 0x123456;
// The window's last column and row.
constexpr int last_x = window_width - 1;
constexpr int last_y = window_height - 1;

// An offscreen window surface as screen, every word at 0.
class RasterOffscreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = make_window_surface();
        SDL_FillRect(screen, nullptr, background);
    }
    void TearDown() override
    {
        SDL_FreeSurface(screen);
        screen = nullptr;
    }

    static Uint32 word(int x, int y)
    {
        return static_cast<const Uint32*>(screen->pixels)[x + y * window_width];
    }

    // The pixels holding ink within columns left ... right, rows top ... bottom,
    // which are then cleared again.
    static PixelSet take_ink(int left, int top, int right, int bottom)
    {
        PixelSet set;
        for (int y = std::max(top, 0); y <= std::min(bottom, window_height - 1); ++y)
            for (int x = std::max(left, 0); x <= std::min(right, window_width - 1); ++x)
                if (word(x, y) != background) {
                    EXPECT_EQ(word(x, y), ink) << "(" << x << ", " << y << ")";
                    set.emplace(x, y);
                    static_cast<Uint32*>(screen->pixels)[x + y * window_width] = background;
                }
        return set;
    }

    static PixelSet take_all_ink() { return take_ink(0, 0, window_width - 1, window_height - 1); }
};

Pixels traced_line(int x0, int y0, int x1, int y1)
{
    Pixels pixels;
    for_each_line_pixel(x0, y0, x1, y1, [&pixels](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

Pixels traced_circle(int cx, int cy, int radius)
{
    Pixels pixels;
    for_each_circle_pixel(cx, cy, radius, [&pixels](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

Pixels shifted(const Pixels& pixels, int dx, int dy)
{
    Pixels moved;
    for (const auto& [x, y] : pixels)
        moved.emplace_back(x + dx, y + dy);
    return moved;
}

PixelSet as_set(const Pixels& pixels)
{
    return PixelSet(pixels.begin(), pixels.end());
}

struct LineCase {
    int x0, y0, x1, y1;
    Pixels pixels;  // in drawing order
};

// The lines of the drawing rules, shallow and steep, each way.
const std::vector<LineCase> known_lines = {
    {3, 3, 3, 3, {{3, 3}}},
    {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}},
    {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 0}}},
    {0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}}},
    {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}}},
    // The last two drawn the other way: the minor steps still come late.
    {1, 4, 0, 0, {{1, 4}, {1, 3}, {1, 2}, {1, 1}, {0, 0}}},
    {5, 2, 0, 0, {{5, 2}, {4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
};

TEST(RasterDrawLine, ShallowAndSteepLinesStoreTheirPixelsInOrder)
{
    for (const LineCase& line : known_lines)
        EXPECT_EQ(traced_line(line.x0, line.y0, line.x1, line.y1), line.pixels)
            << "(" << line.x0 << ", " << line.y0 << ") -> (" << line.x1 << ", " << line.y1 << ")";
}

TEST_F(RasterOffscreen, DrawLineSetsExactlyTheListedPixels)
{
    for (const LineCase& line : known_lines) {
        // At the window's corner and in its middle.
        for (const int offset : {0, 300}) {
            draw_line(line.x0 + offset, line.y0 + offset, line.x1 + offset, line.y1 + offset, ink);
            EXPECT_EQ(take_all_ink(), as_set(shifted(line.pixels, offset, offset)))
                << "(" << line.x0 << ", " << line.y0 << ") -> (" << line.x1 << ", " << line.y1 << ") + " << offset;
        }
    }
}

// Every line from (0, 0) to the points of a square around it: N + 1 stores,
// N = max(|dx|, |dy|), store i being i steps along the major axis and
// floor(i * minor / N) along the minor one, towards the end, the last the end.
TEST(RasterDrawLine, StoresMaxPlusOnePixelsWithLateMinorSteps)
{
    for (int dx = -13; dx <= 13; ++dx)
        for (int dy = -13; dy <= 13; ++dy) {
            const Pixels pixels = traced_line(0, 0, dx, dy);
            const int adx = std::abs(dx), ady = std::abs(dy);
            const int n = std::max(adx, ady), minor = std::min(adx, ady);
            const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
            ASSERT_EQ(static_cast<int>(pixels.size()), n + 1) << dx << ", " << dy;
            for (int i = 0; i <= n; ++i) {
                const int along = i, across = n == 0 ? 0 : i * minor / n;
                const Pixel expected = adx >= ady ? Pixel{sx * along, sy * across} : Pixel{sx * across, sy * along};
                EXPECT_EQ(pixels[i], expected) << "store " << i << " of (0, 0) -> (" << dx << ", " << dy << ")";
            }
            EXPECT_EQ(pixels.back(), (Pixel{dx, dy}));
        }
}

TEST_F(RasterOffscreen, DrawLineReachesTheWindowEdges)
{
    draw_line(0, 0, last_x, 0, ink);
    draw_line(last_x, 0, last_x, last_y, ink);
    draw_line(last_x, last_y, 0, last_y, ink);
    draw_line(0, last_y, 0, 0, ink);
    const PixelSet set = take_all_ink();
    EXPECT_EQ(set.size(), 2u * window_width + 2u * window_height - 4u);
    for (const auto& [x, y] : set)
        EXPECT_TRUE(x == 0 || x == last_x || y == 0 || y == last_y) << x << ", " << y;
}

TEST_F(RasterOffscreen, PutAndGetPixelAddressWordXOfRowY)
{
    put_pixel(last_x, last_y, ink);
    put_pixel(0, 1, ink + 1);
    EXPECT_EQ(word(last_x, last_y), ink);
    EXPECT_EQ(word(0, 1), ink + 1);
    EXPECT_EQ(word(last_x, 0), background);
    EXPECT_EQ(get_pixel(0, 1), ink + 1);
    EXPECT_EQ(get_pixel(1, 0), background);
}

// A surface whose rows are longer than 4 w bytes: pixel (x, y) lies pitch
// bytes per row in, and the bytes past each row's end stay untouched.
TEST(RasterPitch, RowsAreAddressedByThePitch)
{
    constexpr int pitch = 4 * window_width + 64;
    std::vector<Uint8> memory(pitch * window_height, 0xEE);
    screen = SDL_CreateRGBSurfaceFrom(memory.data(), window_width, window_height, window_depth, pitch, 0xFF0000,
                                      0xFF00, 0xFF, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    auto word = [&memory](int x, int y) {
        Uint32 value;
        std::memcpy(&value, &memory[y * pitch + 4 * x], 4);
        return value;
    };
    put_pixel(5, 7, ink);
    EXPECT_EQ(word(5, 7), ink);
    EXPECT_EQ(get_pixel(5, 7), ink);
    draw_line(0, last_y, last_x, last_y, ink);
    draw_line(last_x, 0, last_x, last_y, ink);
    EXPECT_EQ(word(0, last_y), ink);
    EXPECT_EQ(word(last_x, 0), ink);
    EXPECT_EQ(word(last_x, 300), ink);
    draw_thick_line(100, 300, 110, 300, 2, ink);
    EXPECT_EQ(word(100, 298), ink);
    EXPECT_EQ(word(109, 302), ink);
    draw_circle(last_x, last_y, 2, ink);
    EXPECT_EQ(word(last_x - 2, last_y), ink);
    EXPECT_EQ(word(last_x - 1, last_y - 1), ink);
    for (int y = 0; y < window_height; ++y)
        for (int i = 4 * window_width; i < pitch; ++i)
            ASSERT_EQ(memory[y * pitch + i], 0xEE) << "padding byte " << i << " of row " << y;
    SDL_FreeSurface(screen);
    screen = nullptr;
}

TEST_F(RasterOffscreen, ThickLineOfOnePointIsThatPixel)
{
    draw_thick_line(400, 300, 400, 300, 2, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{400, 300}}));
    draw_thick_line(0, 0, 0, 0, 5, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{0, 0}}));
}

TEST_F(RasterOffscreen, StrokeUpOnBothSidesOfRow138)
{
    for (const int y : {137, 138}) {
        draw_thick_line(60, y, 60, y - 10, 2, ink);
        const PixelSet set = take_all_ink();
        EXPECT_EQ(set, stroke_up(60, y)) << "y = " << y;
        EXPECT_EQ(set.contains({58, y - 11}), y == 138);
        EXPECT_EQ(set.contains({62, y - 11}), y == 138);
        EXPECT_FALSE(set.contains({58, y}));
        EXPECT_FALSE(set.contains({62, y}));
    }
}

TEST_F(RasterOffscreen, StrokeRightOnBothSidesOfColumn119)
{
    for (const int x : {118, 119}) {
        draw_thick_line(x, 50, x + 10, 50, 2, ink);
        const PixelSet set = take_all_ink();
        EXPECT_EQ(set, stroke_right(x, 50)) << "x = " << x;
        for (const int row : {48, 49, 51, 52})
            EXPECT_EQ(set.contains({x + 10, row}), x == 119) << "x = " << x << ", row " << row;
    }
    // The two strokes that begin lattice_paths' first row.
    draw_thick_line(10, 50, 20, 50, 2, ink);
    EXPECT_EQ(take_all_ink(), stroke_right(10, 50));
    draw_thick_line(120, 50, 130, 50, 2, ink);
    EXPECT_EQ(take_all_ink(), stroke_right(120, 50));
}

// The stroke shapes hold wherever a stroke fits in the window: every start row
// for strokes up, every start column for strokes right.
TEST_F(RasterOffscreen, StrokeShapesHoldAcrossTheWindow)
{
    for (int y = 11; y < window_height; ++y) {
        draw_thick_line(400, y, 400, y - 10, 2, ink);
        ASSERT_EQ(take_ink(395, y - 14, 405, y + 3), stroke_up(400, y)) << "up from (400, " << y << ")";
    }
    for (int x = 0; x + 10 < window_width; ++x) {
        draw_thick_line(x, 300, x + 10, 300, 2, ink);
        ASSERT_EQ(take_ink(x - 3, 295, x + 13, 305), stroke_right(x, 300)) << "right from (" << x << ", 300)";
    }
    EXPECT_TRUE(take_all_ink().empty());
}

// From the shortest stroke on, the sample at t = 0 ticks the start: half_width
// pixels on each side of it, across the stroke (the half-width vector has the
// same length whatever the stroke's), and nothing leaves the widened box.
TEST_F(RasterOffscreen, EveryStrokeTicksItsStartFromLengthOne)
{
    for (int length = 1; length <= 12; ++length) {
        draw_thick_line(400, 300, 400 + length, 300, 2, ink);
        PixelSet set = take_all_ink();
        for (int y = 298; y <= 302; ++y)
            EXPECT_TRUE(set.contains({400, y})) << "right, length " << length << ", row " << y;
        for (const auto& [x, y] : set)
            EXPECT_TRUE(x >= 400 - 3 && x <= 400 + length + 3 && y >= 300 - 3 && y <= 300 + 3) << x << ", " << y;

        draw_thick_line(400, 300, 400, 300 + length, 2, ink);
        set = take_all_ink();
        for (int x = 398; x <= 402; ++x)
            EXPECT_TRUE(set.contains({x, 300})) << "down, length " << length << ", column " << x;
        for (const auto& [x, y] : set)
            EXPECT_TRUE(x >= 400 - 3 && x <= 400 + 3 && y >= 300 - 3 && y <= 300 + length + 3) << x << ", " << y;
    }
}

TEST_F(RasterOffscreen, ThickDiagonalCoversItsCentreLineWithinItsBox)
{
    draw_thick_line(300, 300, 340, 320, 3, ink);
    const PixelSet set = take_all_ink();
    for (const Pixel& pixel : traced_line(300, 300, 340, 320))
        EXPECT_TRUE(set.contains(pixel));
    for (const auto& [x, y] : set) {
        EXPECT_GE(x, 300 - 4);
        EXPECT_LE(x, 340 + 4);
        EXPECT_GE(y, 300 - 4);
        EXPECT_LE(y, 320 + 4);
    }
    EXPECT_GT(set.size(), 5u * 41u);
}

// The ring of radius 2 around (400, 300), pixel by pixel.
const PixelSet ring_at_400_300 = {{400, 302}, {400, 298}, {399, 302}, {401, 302}, {399, 298}, {401, 298},
                              {399, 301}, {401, 301}, {399, 299}, {401, 299}, {398, 301}, {402, 301},
                              {398, 299}, {402, 299}, {398, 300}, {402, 300}};

TEST_F(RasterOffscreen, CircleOfRadius2Is16PixelsIn20Stores)
{
    EXPECT_EQ(traced_circle(400, 300, 2).size(), 20u);
    EXPECT_EQ(ring_of_radius_2(400, 300), ring_at_400_300);
    EXPECT_EQ(as_set(traced_circle(400, 300, 2)), ring_at_400_300);
    draw_circle(400, 300, 2, ink);
    const PixelSet set = take_all_ink();
    EXPECT_EQ(set, ring_at_400_300);
    for (const auto& untouched : {Pixel{400, 300}, Pixel{398, 298}, Pixel{402, 298}, Pixel{398, 302},
                                  Pixel{402, 302}, Pixel{399, 300}, Pixel{401, 300}, Pixel{400, 299}, Pixel{400, 301}})
        EXPECT_FALSE(set.contains(untouched)) << untouched.first << ", " << untouched.second;
}

TEST_F(RasterOffscreen, CirclesOfRadius1And0)
{
    draw_circle(400, 300, 1, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{400, 300}, {399, 300}, {401, 300}, {400, 299}, {400, 301}}));
    draw_circle(400, 300, 0, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{400, 300}}));
}

TEST_F(RasterOffscreen, CircleIsClippedToTheWindow)
{
    draw_circle(0, 0, 2, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}));
    EXPECT_EQ(traced_circle(0, 0, 2).size(), 7u);  // (2, 0) and (0, 2) are plotted twice
    draw_circle(last_x, last_y, 2, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{last_x, last_y - 2}, {last_x - 1, last_y - 2}, {last_x - 1, last_y - 1},
                                        {last_x - 2, last_y - 1}, {last_x - 2, last_y}}));
    draw_circle(-3, 300, 2, ink);
    draw_circle(400, 602, 2, ink);
    EXPECT_TRUE(take_all_ink().empty());
    draw_circle(400, -1, 2, ink);
    EXPECT_EQ(take_all_ink(), (PixelSet{{400, 1}, {399, 1}, {401, 1}, {399, 0}, {401, 0}, {398, 0}, {402, 0}}));
}

// The window surface inside rows of guards: a point plotted at x = -1 or
// x = window_width lands in the surface, at the end of the row above or the
// start of the row below, and one at y = -1 or y = window_height lands in a
// guard row, so a clip
// moved by one pixel shows.
class RasterBetweenGuards : public ::testing::Test {
protected:
    static constexpr int guard_rows = 16;
    std::vector<Uint32> memory = std::vector<Uint32>((window_height + 2 * guard_rows) * window_width, background);

    void SetUp() override
    {
        screen = SDL_CreateRGBSurfaceFrom(memory.data() + guard_rows * window_width, window_width, window_height,
                                          window_depth, 4 * window_width, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        SDL_FreeSurface(screen);
        screen = nullptr;
    }

    // The inked pixels of rows top ... bottom, the guard rows at y < 0 and
    // y >= window_height included, which are then cleared.
    PixelSet take_ink(int top = -guard_rows, int bottom = window_height + guard_rows - 1)
    {
        PixelSet set;
        for (int y = std::max(top, -guard_rows); y <= std::min(bottom, window_height + guard_rows - 1); ++y)
            for (int x = 0; x < window_width; ++x) {
                Uint32& word = memory[(y + guard_rows) * window_width + x];
                if (word != background) {
                    set.emplace(x, y);
                    word = background;
                }
            }
        return set;
    }
};

// Centres on each side of the edges, where the outline's first or last point
// falls on the first or last column or row, or just beyond: each circle is the
// one drawn in the middle of the window, moved, with its points outside cut.
TEST_F(RasterBetweenGuards, CircleKeepsTheEdgePixelsAndSkipsTheNextOnes)
{
    std::vector<Pixel> centres = {{0, 0}, {last_x, 0}, {0, last_y}, {last_x, last_y},
                                  {-1, -1}, {window_width, window_height}, {-1, window_height}, {window_width, -1}};
    for (int r : {1, 2, 3, 7})
        for (int d : {-r - 1, -r, -r + 1, -1, 0, 1, r - 1, r, r + 1}) {
            centres.emplace_back(d, 300);
            centres.emplace_back(last_x - d, 300);
            centres.emplace_back(400, d);
            centres.emplace_back(400, last_y - d);
        }
    for (int r : {0, 1, 2, 3, 7})
        for (const auto& [cx, cy] : centres) {
            PixelSet expected;
            for (const auto& [x, y] : traced_circle(400, 300, r)) {
                const int at_x = x + cx - 400, at_y = y + cy - 300;
                if (at_x >= 0 && at_x < window_width && at_y >= 0 && at_y < window_height)
                    expected.emplace(at_x, at_y);
            }
            draw_circle(cx, cy, r, ink);
            // A point one column beyond an edge lands one row up or down.
            EXPECT_EQ(take_ink(cy - r - 1, cy + r + 1), expected) << "centre (" << cx << ", " << cy << "), radius " << r;
        }
    EXPECT_TRUE(take_ink().empty());
}

// Pixels at the corners and next to them: word x + window_width y, nothing
// beside it.
TEST_F(RasterBetweenGuards, PutPixelAtTheCornersAndTheirNeighbours)
{
    for (const auto& [x, y] : {Pixel{0, 0}, Pixel{1, 0}, Pixel{0, 1}, Pixel{last_x, 0}, Pixel{last_x - 1, 0},
                                Pixel{last_x, 1}, Pixel{0, last_y}, Pixel{0, last_y - 1}, Pixel{1, last_y},
                                Pixel{last_x, last_y}, Pixel{last_x - 1, last_y}, Pixel{last_x, last_y - 1}}) {
        put_pixel(x, y, ink);
        EXPECT_EQ(get_pixel(x, y), ink);
        EXPECT_EQ(memory[(y + guard_rows) * window_width + x], ink);
        EXPECT_EQ(take_ink(), (PixelSet{{x, y}})) << x << ", " << y;
    }
}

bool opened = false;

TEST(RasterOpenWindow, WithoutAVideoDriverReportsSdlsReasonOnOneLine)
{
    setenv("SDL_VIDEODRIVER", "nonexistent", 1);
    screen = nullptr;
    const std::string err = capture_stderr([] { opened = open_window("gallery"); });
    EXPECT_FALSE(opened);
    EXPECT_EQ(screen, nullptr);
    EXPECT_TRUE(err.starts_with("gallery: ouverture de la fenetre impossible: ")) << err;
    EXPECT_NE(err.find(SDL_GetError()), std::string::npos) << err;
    EXPECT_NE(std::string(SDL_GetError()), "");
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    SDL_Quit();
}

// With no driver asked for, SDL is offered only the displays the environment
// names; without one it would fall back to its invisible offscreen driver.
// Each case in a process of its own, as a gallery starts SDL once.
TEST(RasterOpenWindow, WithoutADisplayToShowItOnSaysWhichDisplayFailed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* x11;      // DISPLAY, or unset
        const char* wayland;  // WAYLAND_DISPLAY, or unset
        std::string reason;
    };
    // No X server runs at display 59999 (Xvfb -displayfd takes the lowest free numbers).
    const Case cases[] = {
        {nullptr, nullptr, "aucun affichage, DISPLAY n'est pas defini"},
        {"", "", "aucun affichage, DISPLAY n'est pas defini"},
        {":59999", nullptr, "impossible d'ouvrir l'affichage DISPLAY=:59999"},
        {nullptr, "no-such-wayland", "impossible d'ouvrir l'affichage WAYLAND_DISPLAY=no-such-wayland"},
        {":59999", "no-such-wayland",
         "impossible d'ouvrir l'affichage DISPLAY=:59999 ou WAYLAND_DISPLAY=no-such-wayland"},
    };
    // libwayland complains on standard error when it has no runtime directory.
    char runtime[] = "/tmp/raster_test.XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    unsetenv("SDL_VIDEODRIVER");
    for (const Case& c : cases) {
        c.x11 != nullptr ? setenv("DISPLAY", c.x11, 1) : unsetenv("DISPLAY");
        c.wayland != nullptr ? setenv("WAYLAND_DISPLAY", c.wayland, 1) : unsetenv("WAYLAND_DISPLAY");
        EXPECT_EXIT(
            {
                const bool ok = open_window("gallery");
                // The offered drivers do not outlive the start. _exit: no
                // leak report of the sanitizer build at exit joins the message.
                _exit(!ok && screen == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr ? 7 : 0);
            },
            ::testing::ExitedWithCode(7), "^gallery: ouverture de la fenetre impossible: " + c.reason + "\n$");
    }
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    rmdir(runtime);
}

// SDL turns SIGINT and SIGTERM into quit requests; the window leaves them as
// they were, default or ignored.
TEST(RasterOpenWindow, LeavesTheSignalDispositionsAsTheyWere)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const auto disposition : {SIG_DFL, SIG_IGN}) {
        std::signal(SIGINT, disposition);
        std::signal(SIGTERM, disposition);
        ASSERT_TRUE(open_window("gallery"));
        struct sigaction interrupt, terminate;
        sigaction(SIGINT, nullptr, &interrupt);
        sigaction(SIGTERM, nullptr, &terminate);
        EXPECT_EQ(interrupt.sa_handler, disposition);
        EXPECT_EQ(terminate.sa_handler, disposition);
        SDL_Quit();
        screen = nullptr;
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

TEST(RasterOpenWindow, OpensTheWindowOfItsSizeAndDepth)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string err = capture_stderr([] { opened = open_window("gallery"); });
    ASSERT_TRUE(opened) << err;
    EXPECT_EQ(err, "");
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    EXPECT_STREQ(title, "gallery");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen, SDL_GetVideoSurface());
    EXPECT_EQ(screen->w, window_width);
    EXPECT_EQ(screen->h, window_height);
    EXPECT_EQ(screen->format->BitsPerPixel, window_depth);
    EXPECT_EQ(screen->pitch, 4 * window_width);
    draw_line(0, 0, last_x, last_y, SDL_MapRGB(screen->format, 255, 0, 0));
    EXPECT_EQ(picture_of(screen).at(last_x, last_y), 'r');
    EXPECT_EQ(SDL_Flip(screen), 0);
    SDL_Quit();
    screen = nullptr;
}

// The wait under SDL's dummy video driver, with events put in the queue
// first; a wait that does not end fails the test instead of hanging it.
class RasterWait : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(open_window("gallery"));
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {
        }
        std::signal(SIGALRM, [](int) {
            const char message[] = "wait_key_or_quit did not return within 10 s\n";
            (void)!write(STDERR_FILENO, message, sizeof message - 1);
            _exit(1);
        });
    }
    void TearDown() override
    {
        SDL_Quit();
        screen = nullptr;
    }

    static void push(Uint8 type, SDLKey key = SDLK_UNKNOWN)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
        }
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 0) << SDL_GetError();
    }

    // The stack the wait's event will occupy holds zeros, no key or quit
    // event: a wait that read its event after a failed SDL_WaitEvent would spin.
    [[gnu::noinline]] static void clear_stack()
    {
        volatile unsigned char area[1 << 14];
        for (auto& byte : area)
            byte = 0;
    }

    static void bounded_wait()
    {
        clear_stack();
        alarm(10);
        wait_key_or_quit();
        alarm(0);
    }

    // The type, and the key of a key event, of what is left in the queue.
    static std::vector<std::pair<int, int>> left_in_queue()
    {
        std::vector<std::pair<int, int>> left;
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1)
            left.emplace_back(event.type, event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ? event.key.keysym.sym : 0);
        return left;
    }
};

TEST_F(RasterWait, EndsAtTheFirstKeyPressDroppingEverythingBefore)
{
    push(SDL_MOUSEBUTTONDOWN);
    push(SDL_MOUSEBUTTONUP);
    push(SDL_KEYUP, SDLK_a);
    push(SDL_MOUSEMOTION);
    push(SDL_ACTIVEEVENT);
    push(SDL_KEYDOWN, SDLK_b);
    push(SDL_KEYDOWN, SDLK_c);
    bounded_wait();
    EXPECT_EQ(left_in_queue(), (std::vector<std::pair<int, int>>{{SDL_KEYDOWN, SDLK_c}}));
}

TEST_F(RasterWait, EndsAtAQuitRequest)
{
    push(SDL_MOUSEMOTION);
    push(SDL_QUIT);
    push(SDL_KEYDOWN, SDLK_SPACE);
    bounded_wait();
    EXPECT_EQ(left_in_queue(), (std::vector<std::pair<int, int>>{{SDL_KEYDOWN, SDLK_SPACE}}));
}

TEST_F(RasterWait, EachWaitTakesOneKeyOrQuit)
{
    push(SDL_QUIT);
    push(SDL_KEYUP, SDLK_a);
    push(SDL_KEYDOWN, SDLK_b);
    push(SDL_KEYDOWN, SDLK_c);
    bounded_wait();
    bounded_wait();
    EXPECT_EQ(left_in_queue(), (std::vector<std::pair<int, int>>{{SDL_KEYDOWN, SDLK_c}}));
}

// The display lost the page (covered, hidden): the wait shows it again and
// goes on waiting.
TEST_F(RasterWait, AnExposeShowsThePageAgainAndIsNoKey)
{
    push(SDL_VIDEOEXPOSE);
    push(SDL_KEYUP, SDLK_a);
    push(SDL_VIDEOEXPOSE);
    push(SDL_KEYDOWN, SDLK_b);
    push(SDL_KEYDOWN, SDLK_c);
    flips = 0;
    bounded_wait();
    EXPECT_EQ(flips, 2);
    EXPECT_EQ(left_in_queue(), (std::vector<std::pair<int, int>>{{SDL_KEYDOWN, SDLK_c}}));
}

// SDL_WaitEvent fails once SDL is shut down; the wait ends instead of asking again for ever.
TEST_F(RasterWait, AnErrorOfSdlWaitEventEndsTheWait)
{
    SDL_Quit();
    SDL_Event event;
    ASSERT_NE(SDL_WaitEvent(&event), 1);
    bounded_wait();
}

} // namespace
