// A terminal has no form to fill: the instance is typed on the command line.
#include "parameters.h"

void show_parameters(std::span<const console::parameter>) {}
