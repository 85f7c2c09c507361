#include "console/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace console {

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

} // namespace console
