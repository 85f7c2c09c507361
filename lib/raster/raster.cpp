#include "raster/raster.h"

#include <cmath>
#include <numbers>

#include "platform.h"

namespace raster {

SDL_Surface* screen = nullptr;

namespace {

// The thick line's ticks stand at samples this fraction of a pixel apart.
constexpr double tick_spacing = 0.1;

// Rows lie pitch bytes apart, 4 w for the packed window surface.
Uint32* word_at(int x, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch) + x;
}

void line(int x0, int y0, int x1, int y1, Uint32 colour)
{
    for_each_line_pixel(x0, y0, x1, y1, [colour](int x, int y) { *word_at(x, y) = colour; });
}

// Each tick goes from the truncated sample to the truncated sample minus the
// rotated half-width vector, the differences in double.
void tick(float x, float y, float p, float q, Uint32 colour)
{
    line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(static_cast<double>(x) - p),
         static_cast<int>(static_cast<double>(y) - q), colour);
}

void ticks(int x0, int y0, int x1, int y1, int half_width, float len, Uint32 colour)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    // The half-width vector along the line: ux stays in double, uy is rounded to single.
    const double ux = half_width * dx / static_cast<double>(len);
    const float uy = static_cast<float>(half_width * dy / static_cast<double>(len));
    // theta is pi/2 rounded to single, a little more than pi/2: cos theta is
    // about -4.37e-8, and the ticks of an axis-parallel stroke lean by that much.
    const double theta = static_cast<float>(std::numbers::pi / 2);
    const float p1 = static_cast<float>(ux * std::cos(theta) - uy * std::sin(theta));
    const float q1 = static_cast<float>(ux * std::sin(theta) + uy * std::cos(theta));
    const float p2 = static_cast<float>(ux * std::cos(-theta) - uy * std::sin(-theta));
    const float q2 = static_cast<float>(ux * std::sin(-theta) + uy * std::cos(-theta));
    float t = 0;
    do {
        const float x = static_cast<float>(x1 * static_cast<double>(t) + x0 * (1.0 - t));
        const float y = static_cast<float>(y1 * static_cast<double>(t) + y0 * (1.0 - t));
        tick(x, y, p1, q1, colour);
        tick(x, y, p2, q2, colour);
        t = static_cast<float>(t + tick_spacing / len);
    } while (t <= 1);
}

} // namespace

void put_pixel(int x, int y, Uint32 value)
{
    const bool locked = lock_screen();
    *word_at(x, y) = value;
    unlock_screen(locked);
}

Uint32 get_pixel(int x, int y)
{
    const bool locked = lock_screen();
    const Uint32 value = *word_at(x, y);
    unlock_screen(locked);
    return value;
}

void draw_line(int x0, int y0, int x1, int y1, Uint32 colour)
{
    const bool locked = lock_screen();
    line(x0, y0, x1, y1, colour);
    unlock_screen(locked);
}

void draw_thick_line(int x0, int y0, int x1, int y1, int half_width, Uint32 colour)
{
    const bool locked = lock_screen();
    line(x0, y0, x1, y1, colour);
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const float len = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (len != 0)
        ticks(x0, y0, x1, y1, half_width, len, colour);
    unlock_screen(locked);
}

void draw_circle(int cx, int cy, int radius, Uint32 colour)
{
    const bool locked = lock_screen();
    for_each_circle_pixel(cx, cy, radius, [colour](int x, int y) { *word_at(x, y) = colour; });
    unlock_screen(locked);
}

} // namespace raster
