// A console program's parameters shown where its platform can show them: on
// its web page, the form that chooses another instance; in a terminal nothing
// (--help lists them there). Defined in platform_desktop.cpp or
// platform_web.cpp, the one CMake builds for the platform.
#pragma once

#include "console/program.h"

#include <span>

void show_parameters(std::span<const console::parameter> parameters);
