// The key that ends a console program's closing pause, read the platform's
// way: defined in platform_desktop.cpp or platform_web.cpp, the one CMake
// builds for the platform.
#pragma once

// Waits for one key and ignores it; end of input ends the wait at once.
void wait_for_key();

// Whether standard output is a terminal that shows dimmed text (an ANSI
// terminal other than TERM=dumb): the explanations are dimmed there.
bool terminal_dims_text();
