// The closing pause on a desktop: one character from standard input. A
// terminal gives it as soon as the key is pressed; a file or a pipe as it is.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "key.h"
#include "terminal_desktop.h"

void wait_for_key()
{
    if (isatty(STDIN_FILENO))
        read_terminal_key();
    else
        std::getchar();
}

bool terminal_dims_text()
{
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && term != nullptr && std::strcmp(term, "dumb") != 0;
}
