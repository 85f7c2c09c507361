// open_window puts SDL on its software path before SDL_Init, unless the user
// chose otherwise: each variable the user set keeps its value, each one left
// unset gets the software default.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "capture.h"
#include "raster/raster.h"

namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void set_or_unset(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

TEST(OpenWindow, SoftwarePathUnlessTheUserChoseOtherwise)
{
    const struct {
        std::optional<std::string> acceleration, driver;  // as the user set them
        std::string acceleration_seen, driver_seen;       // once the window is open
    } cases[] = {
        {std::nullopt, std::nullopt, "0", "software"},
        {"1", std::nullopt, "1", "software"},
        {std::nullopt, "opengl", "0", "opengl"},
        {"1", "opengl", "1", "opengl"},
        // An empty value is a value the user set.
        {"", "", "", ""},
        {"0", "software", "0", "software"},
    };
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const auto& c : cases) {
        set_or_unset("SDL_FRAMEBUFFER_ACCELERATION", c.acceleration);
        set_or_unset("SDL_RENDER_DRIVER", c.driver);
        ASSERT_TRUE(raster::open_window("software_path_test"));
        EXPECT_EQ(variable("SDL_FRAMEBUFFER_ACCELERATION"), c.acceleration_seen)
            << c.acceleration.value_or("(unset)") << ", " << c.driver.value_or("(unset)");
        EXPECT_EQ(variable("SDL_RENDER_DRIVER"), c.driver_seen)
            << c.acceleration.value_or("(unset)") << ", " << c.driver.value_or("(unset)");
        SDL_Quit();
        raster::screen = nullptr;
    }
}

// The defaults are in place even when SDL then cannot open the window: they
// come before SDL_Init.
TEST(OpenWindow, DefaultsAreSetBeforeSdlStarts)
{
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    unsetenv("SDL_RENDER_DRIVER");
    setenv("SDL_VIDEODRIVER", "nonexistent", 1);
    bool opened = true;
    const std::string error = capture_stderr([&opened] { opened = raster::open_window("software_path_test"); });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(error.starts_with("software_path_test: ouverture de la fenetre impossible: ")) << error;
    EXPECT_EQ(variable("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    EXPECT_EQ(variable("SDL_RENDER_DRIVER"), "software");
    SDL_Quit();
}

} // namespace
