#include "console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int closing_pause(const char* program)
{
    // The whole transcript is out before the program waits for its key; a
    // write error met on the way sticks to the stream.
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written)
        std::fprintf(stderr, "%s: ecriture impossible sur la sortie standard: %s\n", program,
                     errno != 0 ? std::strerror(errno) : "erreur d'ecriture");
    std::getchar();
    return written ? 0 : 1;
}
