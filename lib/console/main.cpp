// The process entry of every console program: its descriptor made a program.
#include "console/program.h"

int main(int argc, char* argv[])
{
    return console::start(console::program, argc, argv);
}
