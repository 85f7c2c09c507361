#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "capture.h"
#include "page_record.h"
#include "picture.h"
#include "raster/raster.h"
#include "self_avoiding_walks.h"
#include "text.h"

namespace {

// The compiled-in walk length.
constexpr self_avoiding_walks_instance six_steps{6};

void no_announcement(int, int, int, int, int) {}

// A walk as its six steps: R, U, L, D for (+1, 0), (0, +1), (-1, 0), (0, -1).
std::vector<Pixel> points_of(const std::string& walk)
{
    std::vector<Pixel> points = {{0, 0}};
    for (const char step : walk) {
        auto [x, y] = points.back();
        x += step == 'R' ? 1 : step == 'L' ? -1 : 0;
        y += step == 'U' ? 1 : step == 'D' ? -1 : 0;
        points.emplace_back(x, y);
    }
    return points;
}

// Every six-step walk starting up that visits no point twice, in
// lexicographic order of the steps with R before U before L before D.
std::vector<std::string> walks_in_order()
{
    std::vector<std::string> walks;
    const std::string directions = "RULD";
    for (int code = 0; code < 4 * 4 * 4 * 4 * 4; ++code) {
        std::string walk = "U";
        for (int place = 4 * 4 * 4 * 4; place >= 1; place /= 4)
            walk += directions[code / place % 4];
        const std::vector<Pixel> points = points_of(walk);
        if (PixelSet(points.begin(), points.end()).size() == points.size())
            walks.push_back(walk);
    }
    return walks;
}

// Walk k, counting from 1, is figure k of the run: page 1 holds walks
// 1 ... 120, page 2 the rest; 15 to a row from (50, 60), anchors 50 pixels
// apart, rows 65 apart.
int page_of(int k)
{
    return (k - 1) / 120 + 1;
}

Pixel anchor(int k)
{
    const int i = (k - 1) % 120;
    return {50 + 50 * (i % 15), 60 + 65 * (i / 15)};
}

// The figure: the radius-2 ring at the origin's pixel, then the six
// 8-pixel strokes, lattice up being screen up.
PixelSet expected_figure(Pixel at, const std::string& walk)
{
    const auto [tx, ty] = at;
    PixelSet pixels = ring_of_radius_2(tx, ty);
    const std::vector<Pixel> points = points_of(walk);
    for (std::size_t j = 0; j + 1 < points.size(); ++j)
        for (int s = 0; s <= 8; ++s) {
            const auto [ax, ay] = points[j];
            const auto [bx, by] = points[j + 1];
            pixels.emplace(tx + 8 * ax + (bx - ax) * s, ty - 8 * ay - (by - ay) * s);
        }
    return pixels;
}

Picture expected_page(int page)
{
    Picture picture;
    const std::vector<std::string> walks = walks_in_order();
    for (int k = 1; k <= static_cast<int>(walks.size()); ++k)
        if (page_of(k) == page)
            for (const auto& [x, y] : expected_figure(anchor(k), walks[k - 1]))
                picture.set(x, y, '#');
    return picture;
}

std::string picture_file(int page)
{
    return std::string(TEST_DATA_DIR) + "/self_avoiding_walks.page" + std::to_string(page) + ".txt";
}

struct SampledWalk {
    int k;
    int page;
    Pixel at;
    const char* steps;
};

const std::vector<SampledWalk> sampled_walks = {
    {1, 1, {50, 60}, "URRRRR"},    {2, 1, {100, 60}, "URRRRU"},  {15, 1, {750, 60}, "URRUUL"},
    {16, 1, {50, 125}, "URRULU"},  {120, 1, {750, 515}, "UULLUU"}, {121, 2, {50, 60}, "UULLUL"},
    {195, 2, {750, 320}, "ULDDDD"},
};

TEST(SelfAvoidingWalksOrder, Has195WalksInDepthFirstOrder)
{
    const std::vector<std::string> walks = walks_in_order();
    ASSERT_EQ(walks.size(), 195u);
    std::array<int, 3> by_second_step{};
    for (const std::string& walk : walks)
        ++by_second_step[std::string("RUL").find(walk[1])];
    EXPECT_EQ(by_second_step, (std::array<int, 3>{63, 69, 63}));
    for (const SampledWalk& sample : sampled_walks) {
        EXPECT_EQ(walks[sample.k - 1], sample.steps) << "walk " << sample.k;
        EXPECT_EQ(page_of(sample.k), sample.page) << "walk " << sample.k;
        EXPECT_EQ(anchor(sample.k), sample.at) << "walk " << sample.k;
    }
}

// Each expected page holds its walks in depth-first order at their
// anchors, made of the ring and strokes, and nothing else.
TEST(SelfAvoidingWalksExpectedPages, HoldTheWalksOnTheirAnchorsAndNothingElse)
{
    const Picture first = read_picture(picture_file(1));
    const Picture second = read_picture(picture_file(2));
    EXPECT_TRUE(same_picture(expected_page(1), first));
    EXPECT_TRUE(same_picture(expected_page(2), second));
    // The run sets pixels within columns 18 ... 766 and rows 28 ... 517.
    const Box a = bounding_box(first), b = bounding_box(second);
    EXPECT_EQ((Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)}),
              (Box{18, 28, 766, 517}));
    // Page 2: five full rows, the last row's anchors at y = 320.
    EXPECT_EQ(second.at(750, 320 + 2), '#');
    EXPECT_LE(b.bottom, 320 + 24);
}

TEST(SelfAvoidingWalksExpectedPages, ShowTheSampledWalksAndTheFirstRing)
{
    const Picture pages[] = {read_picture(picture_file(1)), read_picture(picture_file(2))};
    for (const SampledWalk& sample : sampled_walks)
        for (const auto& [x, y] : expected_figure(sample.at, sample.steps))
            ASSERT_EQ(pages[sample.page - 1].at(x, y), '#') << "walk " << sample.k << " at " << x << ", " << y;
    // The first walk's ring: the first stroke starts at its centre and leaves
    // it through its top; the centre's other neighbours stay white.
    for (const Pixel& white : {Pixel{49, 60}, Pixel{51, 60}, Pixel{50, 61}})
        EXPECT_EQ(pages[0].at(white.first, white.second), '.');
    for (int y = 52; y <= 60; ++y)
        EXPECT_EQ(pages[0].at(50, y), '#');
}

// What the run leaves on the surface and on standard output.
std::vector<PixelSet> expected_figures;
std::vector<Picture> pages;
std::vector<int> figures_at_wait;
std::vector<std::string> written_at_wait;
std::vector<PixelSet> new_black;      // per figure: pixels that turned black
std::vector<PixelSet> missing_black;  // per figure: its expected pixels not black after it
Picture page_of_walk_121;
std::vector<Uint32> before_figure;  // the surface as the previous figure left it

// A figure touches a few rows of its tile: whole rows that are unchanged since
// the previous figure are passed over with one comparison, the others are
// compared pixel by pixel.
void record_figure()
{
    const auto* words = static_cast<const Uint32*>(raster::screen->pixels);
    const Uint32 black = SDL_MapRGB(raster::screen->format, 0, 0, 0);
    const int k = static_cast<int>(new_black.size()) + 1;
    PixelSet turned, missing;
    for (int y = 0; y < raster::window_height; ++y) {
        const Uint32* row = words + y * raster::window_width;
        Uint32* old_row = before_figure.data() + y * raster::window_width;
        if (std::memcmp(row, old_row, raster::window_width * sizeof(Uint32)) == 0)
            continue;
        for (int x = 0; x < raster::window_width; ++x)
            if (row[x] == black && old_row[x] != black)
                turned.emplace(x, y);
        std::memcpy(old_row, row, raster::window_width * sizeof(Uint32));
    }
    if (k <= static_cast<int>(expected_figures.size()))
        for (const auto& [x, y] : expected_figures[k - 1])
            if (words[x + y * raster::window_width] != black)
                missing.emplace(x, y);
    new_black.push_back(turned);
    missing_black.push_back(missing);
    if (k == 121)
        page_of_walk_121 = picture_of(raster::screen);
}

void record_page()
{
    pages.push_back(picture_of(raster::screen));
    figures_at_wait.push_back(static_cast<int>(new_black.size()));
    // What has reached standard output, a file while the gallery runs,
    // without flushing it here.
    struct stat info{};
    ASSERT_EQ(fstat(STDOUT_FILENO, &info), 0) << std::strerror(errno);
    std::string text(info.st_size, '\0');
    ASSERT_EQ(pread(STDOUT_FILENO, text.data(), text.size(), 0), info.st_size) << std::strerror(errno);
    written_at_wait.push_back(text);
}

class SelfAvoidingWalks : public ::testing::Test {
protected:
    void SetUp() override
    {
        raster::screen = make_window_surface();
        SDL_FillRect(raster::screen, nullptr, 0x808080);
        const std::vector<std::string> walks = walks_in_order();
        expected_figures.clear();
        for (int k = 1; k <= static_cast<int>(walks.size()); ++k)
            expected_figures.push_back(expected_figure(anchor(k), walks[k - 1]));
        pages.clear();
        figures_at_wait.clear();
        written_at_wait.clear();
        new_black.clear();
        missing_black.clear();
        // Not black anywhere: the first figure's pixels all count as turned.
        before_figure.assign(raster::window_width * raster::window_height, 0x808080);
    }
    void TearDown() override
    {
        SDL_FreeSurface(raster::screen);
        raster::screen = nullptr;
    }

    // Runs the gallery with standard output going to a file; returns what it wrote.
    static std::string run(int& status)
    {
        return capture_stdout([&status] { status = run_self_avoiding_walks(six_steps, record_figure, record_page, no_announcement); });
    }
};

// The self-avoiding walks of the given number of steps from the point at
// the end of path, which they must not revisit, counted by extending the
// path one step at a time in each of the four directions.
int walks_extending(std::vector<Pixel>& path, int steps)
{
    if (steps == 0)
        return 1;
    int count = 0;
    for (const auto& [dx, dy] : {Pixel{1, 0}, Pixel{0, 1}, Pixel{-1, 0}, Pixel{0, -1}}) {
        const Pixel next{path.back().first + dx, path.back().second + dy};
        if (std::find(path.begin(), path.end(), next) != path.end())
            continue;
        path.push_back(next);
        count += walks_extending(path, steps - 1);
        path.pop_back();
    }
    return count;
}

// The expected output is the count line of the six-step walks starting up:
// counted by extending walks step by step, a quarter of all the six-step
// walks by symmetry, as many as the enumeration gives, 195 as the catalogue says.
TEST(SelfAvoidingWalksExpected, IsTheCountLineOfTheWalksStartingUp)
{
    std::vector<Pixel> up = {{0, 0}, {0, 1}};
    const int starting_up = walks_extending(up, 5);
    std::vector<Pixel> origin = {{0, 0}};
    EXPECT_EQ(4 * starting_up, walks_extending(origin, 6));
    EXPECT_EQ(static_cast<std::size_t>(starting_up), walks_in_order().size());
    EXPECT_EQ(starting_up, 195);
    EXPECT_EQ(expected_transcript("self_avoiding_walks"), "  Nombre(6)=" + std::to_string(starting_up));
}

TEST_F(SelfAvoidingWalks, DrawsTwoPagesThenPrintsTheCount)
{
    int status = -1;
    const std::string out = run(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, expected_transcript("self_avoiding_walks"));
    EXPECT_EQ(new_black.size(), 195u);
    ASSERT_EQ(pages.size(), 2u);
    // The page wait comes when the 121st walk is found, before it is drawn.
    EXPECT_EQ(figures_at_wait, (std::vector<int>{120, 195}));
    EXPECT_TRUE(same_picture(read_picture(picture_file(1)), pages[0]));
    EXPECT_TRUE(same_picture(read_picture(picture_file(2)), pages[1]));
    // The count is written after the last figure and is out before the final wait.
    EXPECT_EQ(written_at_wait, (std::vector<std::string>{"", expected_transcript("self_avoiding_walks")}));
}

// The count is handed to its report once, right after it is printed and
// before the final wait, with the walks' length and number.
TEST_F(SelfAvoidingWalks, ReportsTheCountItPrints)
{
    static std::vector<std::string> told;
    told.clear();
    int status = -1;
    capture_stdout([&status] {
        status = run_self_avoiding_walks(six_steps, record_figure, record_page, no_announcement, [](int k, int count) {
            told.push_back(std::to_string(k) + " " + std::to_string(count) + " after " +
                           std::to_string(written_at_wait.size()) + " waits");
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(told, (std::vector<std::string>{"6 195 after 1 waits"}));
}

TEST_F(SelfAvoidingWalks, DrawsEachWalkAtItsAnchorInOrder)
{
    int status = -1;
    run(status);
    ASSERT_EQ(new_black.size(), 195u);
    for (int k = 1; k <= 195; ++k) {
        EXPECT_TRUE(missing_black[k - 1].empty()) << "walk " << k << " lacks " << missing_black[k - 1].size() << " pixels";
        for (const Pixel& pixel : new_black[k - 1])
            ASSERT_TRUE(expected_figures[k - 1].contains(pixel))
                << "walk " << k << " sets " << pixel.first << ", " << pixel.second;
    }
    for (const SampledWalk& sample : sampled_walks) {
        const PixelSet figure = expected_figure(sample.at, sample.steps);
        for (const Pixel& pixel : new_black[sample.k - 1])
            EXPECT_TRUE(figure.contains(pixel)) << "walk " << sample.k;
    }
    // The page is cleared before the 121st walk: it is then alone on it.
    Picture alone;
    for (const auto& [x, y] : expected_figure({50, 60}, "UULLUL"))
        alone.set(x, y, '#');
    EXPECT_TRUE(same_picture(alone, page_of_walk_121));
}

// The count that cannot be written is not reported as success.
TEST_F(SelfAvoidingWalks, UnwritableCountFailsWithOneLineOnStandardError)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* errors = std::tmpfile();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        child_redirect(child_open("/dev/full", O_WRONLY), STDOUT_FILENO);
        child_redirect(fileno(errors), STDERR_FILENO);
        _exit(run_self_avoiding_walks(six_steps, [] {}, [] {}, no_announcement));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = read_file("/proc/self/fd/" + std::to_string(fileno(errors)));
    std::fclose(errors);
    EXPECT_TRUE(err.starts_with("self_avoiding_walks: ecriture impossible sur la sortie standard: ")) << err;
    EXPECT_EQ(count_occurrences(err, "\n"), 1) << err;
    EXPECT_TRUE(err.ends_with("\n"));
}

// The whole program under SDL's dummy video driver, the events queued before
// the run: a quit request ends the page wait only, the next page follows, and
// the key ends the final wait.
TEST(SelfAvoidingWalksWindow, QuitDuringThePageWaitGoesOnToTheNextPage)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(raster::open_window("self_avoiding_walks"));
    SDL_Event event{};
    while (SDL_PollEvent(&event) == 1) {
    }
    for (const Uint8 type : {SDL_MOUSEMOTION, SDL_QUIT, SDL_KEYUP, SDL_KEYDOWN}) {
        event = SDL_Event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }
    std::signal(SIGALRM, [](int) { _exit(1); });
    alarm(10);
    int status = -1;
    const std::string out = capture_stdout([&status] {
        status = run_self_avoiding_walks(six_steps, [] { SDL_Flip(raster::screen); }, raster::wait_key_or_quit, no_announcement);
    });
    alarm(0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, expected_transcript("self_avoiding_walks"));
    EXPECT_TRUE(same_picture(read_picture(picture_file(2)), picture_of(raster::screen)));
    EXPECT_EQ(SDL_PollEvent(&event), 0);
    SDL_Quit();
    raster::screen = nullptr;
}

} // namespace

// Every accepted length drawn offscreen: the walks drawn are a quarter of all
// k-step self-avoiding walks, counted by walks_extending, which gives the
// known 1, 3, 9, 25, 71, 195, 543, 1479 for k = 1 ... 8, on pages where none
// touches another (page_record.h).
TEST(SelfAvoidingWalksLengths, TheIndependentCountGivesTheKnownValues)
{
    const int known[] = {1, 3, 9, 25, 71, 195, 543, 1479};
    for (int k = 1; k <= 8; ++k) {
        std::vector<Pixel> up = {{0, 0}, {0, 1}};
        std::vector<Pixel> origin = {{0, 0}};
        EXPECT_EQ(walks_extending(up, k - 1), known[k - 1]) << k;
        EXPECT_EQ(walks_extending(origin, k), 4 * known[k - 1]) << k;
    }
}

TEST(SelfAvoidingWalksLengths, EveryAcceptedLengthHasItsWalksOnPagesWhereNoneTouches)
{
    raster::screen = make_window_surface();
    for (int k = 1; k <= WALK_STEPS_MAX; ++k) {
        page_record::start();
        int status = -1;
        const std::string out = capture_stdout([&] {
            status = run_self_avoiding_walks({k}, page_record::count_flip, page_record::keep_page,
                                             page_record::keep_announcement);
        });
        std::vector<Pixel> up = {{0, 0}, {0, 1}};
        const int expected = walks_extending(up, k - 1);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "  Nombre(" + std::to_string(k) + ")=" + std::to_string(expected));
        const raster::tiling tiles = self_avoiding_walks_tiling({k});
        page_record::expect_pages(expected, tiles.columns * tiles.rows, std::to_string(k) + " steps");
    }
    SDL_FreeSurface(raster::screen);
    raster::screen = nullptr;
}

// Six steps keep the original tiles: 15 walks a row 50 pixels apart from
// (50, 60), 8 rows 65 apart, 120 to a page; seven steps take seven pages.
TEST(SelfAvoidingWalksLengths, DefaultTilingIsTheOriginalOneAndTheLongestTakesSevenPages)
{
    const raster::tiling six = self_avoiding_walks_tiling({6});
    EXPECT_EQ(six.first_x, 50);
    EXPECT_EQ(six.first_y, 60);
    EXPECT_EQ(six.step_x, 50);
    EXPECT_EQ(six.step_y, 65);
    EXPECT_EQ(six.columns, 15);
    EXPECT_EQ(six.rows, 8);
    const raster::tiling seven = self_avoiding_walks_tiling({7});
    EXPECT_EQ(raster::page_count(self_avoiding_walks_count({7}), seven.columns * seven.rows), 7);
}
