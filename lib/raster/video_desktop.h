// SDL's video start on a desktop, for open_window.
#pragma once

// SDL_Init with video on a display that shows the window. When SDL_VIDEODRIVER is unset,
// SDL is offered only the drivers of the displays the environment names
// (x11 for DISPLAY, wayland for WAYLAND_DISPLAY): without them it would fall
// back to its invisible offscreen driver and wait for keys that never come.
// A driver named in SDL_VIDEODRIVER, dummy and offscreen included, is used as
// asked. On failure: one line "<program>: ouverture de la fenetre impossible: ..."
// naming the display (or SDL's reason for an asked driver) on standard
// error, and false.
bool start_video(const char* program);
