// What opening the window is on every platform, for window_<platform>.cpp and
// its desktop helpers.
#pragma once

// The one line of a window that cannot open:
// "<program>: ouverture de la fenetre impossible: <reason>" on standard error.
void report_window_failure(const char* program, const char* reason);

// Once SDL's video has started: screen = the 800 x 600 window with 32 bits
// per pixel, SDL_HWSURFACE | SDL_DOUBLEBUF; false after the report, with
// SDL's reason, when it cannot be set.
bool set_window_mode(const char* program);
