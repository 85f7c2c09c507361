#include "console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "key.h"

bool output_written(const char* program)
{
    // A write error met on the way sticks to the stream; flushing meets the
    // one still waiting in the buffer.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "%s: ecriture impossible sur la sortie standard: %s\n", program,
                 errno != 0 ? std::strerror(errno) : "erreur d'ecriture");
    return false;
}

int closing_pause(const char* program)
{
    // The whole transcript is out before the program waits for its key.
    const bool written = output_written(program);
    wait_for_key();
    return written ? 0 : 1;
}
