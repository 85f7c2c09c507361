// The toolkit on a surface that SDL says must be locked: its pixel memory is
// there only between SDL_LockSurface and SDL_UnlockSurface, which this test
// stands in for, so a store outside a lock faults.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "picture.h"
#include "raster/raster.h"

using namespace raster;

namespace {

SDL_Surface* guarded = nullptr;
void* guarded_pixels = nullptr;
int depth = 0;
int locks = 0;
int unlocks = 0;
bool refuse_locks = false;  // SDL_LockSurface fails on the guarded surface

template <class Function>
Function* real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int SDL_LockSurface(SDL_Surface* surface)
{
    ++locks;
    if (surface != guarded)
        return real<int(SDL_Surface*)>("SDL_LockSurface")(surface);
    if (refuse_locks) {
        SDL_SetError("lock refused by the test");
        return -1;
    }
    ++depth;
    surface->pixels = guarded_pixels;
    return 0;
}

extern "C" void SDL_UnlockSurface(SDL_Surface* surface)
{
    ++unlocks;
    if (surface != guarded) {
        real<void(SDL_Surface*)>("SDL_UnlockSurface")(surface);
        return;
    }
    if (--depth == 0)
        surface->pixels = nullptr;
}

namespace {

class RasterMustLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = make_window_surface();
        SDL_FillRect(screen, nullptr, 0);
        // What SDL 1.2 reports for a surface in video memory.
        screen->flags |= SDL_HWSURFACE;
        ASSERT_TRUE(SDL_MUSTLOCK(screen));
        guarded = screen;
        guarded_pixels = screen->pixels;
        screen->pixels = nullptr;
        depth = locks = unlocks = 0;
        refuse_locks = false;
    }
    void TearDown() override
    {
        guarded = nullptr;
        screen->pixels = guarded_pixels;
        screen->flags &= ~SDL_HWSURFACE;
        SDL_FreeSurface(screen);
        screen = nullptr;
    }

    static Uint32 word(int x, int y) { return static_cast<const Uint32*>(guarded_pixels)[x + y * window_width]; }
};

// Each call locks once and unlocks once, however many pixels it sets.
TEST_F(RasterMustLock, EachPrimitiveLocksOnceAroundItsStores)
{
    struct Call {
        const char* name;
        void (*draw)();
    };
    const Call calls[] = {
        {"put_pixel", [] { put_pixel(3, 4, 0xFF); }},
        {"draw_line", [] { draw_line(10, 10, 60, 30, 0xFF); }},
        {"draw_thick_line", [] { draw_thick_line(100, 100, 110, 100, 2, 0xFF); }},
        {"draw_circle", [] { draw_circle(0, 0, 2, 0xFF); }},
        {"get_pixel", [] { (void)get_pixel(3, 4); }},
    };
    for (const Call& call : calls) {
        locks = unlocks = 0;
        call.draw();
        EXPECT_EQ(locks, 1) << call.name;
        EXPECT_EQ(unlocks, 1) << call.name;
        EXPECT_EQ(depth, 0) << call.name;
        EXPECT_EQ(screen->pixels, nullptr) << call.name;
    }
    EXPECT_EQ(word(3, 4), 0xFFu);
    EXPECT_EQ(word(60, 30), 0xFFu);
    EXPECT_EQ(word(100, 98), 0xFFu);
    EXPECT_EQ(word(2, 0), 0xFFu);
    put_pixel(5, 5, 0xAB);
    EXPECT_EQ(get_pixel(5, 5), 0xABu);
}

// A surface that cannot be locked has no pixel memory: the tests' picture
// reader and PPM writer fail with SDL's reason instead of reading it, and
// write no file.
TEST_F(RasterMustLock, APictureOfASurfaceThatCannotBeLockedIsAnError)
{
    refuse_locks = true;
    const std::string path = ::testing::TempDir() + "lock_refused.ppm";
    std::remove(path.c_str());
    try {
        picture_of(screen);
        ADD_FAILURE() << "picture_of read a surface it could not lock";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "SDL_LockSurface: lock refused by the test");
    }
    EXPECT_THROW(write_ppm(screen, path), std::runtime_error);
    EXPECT_FALSE(std::ifstream(path).is_open());
    EXPECT_EQ(depth, 0);
    refuse_locks = false;
    put_pixel(0, 0, 0xFF0000);
    EXPECT_EQ(picture_of(screen).at(0, 0), 'r');
    EXPECT_EQ(depth, 0);
}

TEST(RasterNoLock, ASurfaceThatNeedNotBeLockedIsNotLocked)
{
    screen = make_window_surface();
    ASSERT_FALSE(SDL_MUSTLOCK(screen));
    locks = unlocks = 0;
    draw_thick_line(100, 100, 100, 90, 2, 0xFF);
    draw_circle(50, 50, 2, 0xFF);
    put_pixel(1, 1, 0xFF);
    EXPECT_EQ(get_pixel(1, 1), 0xFFu);
    EXPECT_EQ(locks, 0);
    EXPECT_EQ(unlocks, 0);
    SDL_FreeSurface(screen);
    screen = nullptr;
}

} // namespace
