// The toolkit's platform layer, internal to lib/raster. platform_desktop.cpp
// and platform_web.cpp each define the first group, and CMake builds the one
// of its platform (the web's when Emscripten compiles); window.cpp holds
// what opening the window is on both.
#pragma once

namespace raster {

// Access to the screen's pixel memory, the platform's way: every store or
// read of the toolkit lies between lock_screen and unlock_screen, which is
// handed lock_screen's result.
bool lock_screen();
void unlock_screen(bool locked);

// What show_figure is by default: the figure just drawn shown (SDL_Flip); in
// a browser, also counted for the page's text about the canvas.
void flip_screen();

// What follows the gallery's SDL_main in main (main.cpp).
void shut_down();

// The one line of a window that cannot open:
// "<program>: ouverture de la fenetre impossible: <reason>" on standard error.
void report_window_failure(const char* program, const char* reason);

// Once SDL's video has started: screen = the window, window_width x
// window_height with window_depth bits per pixel, SDL_HWSURFACE |
// SDL_DOUBLEBUF; false after the report, with SDL's reason, when it cannot
// be set.
bool set_window_mode(const char* program);

} // namespace raster
