#include "console/pause.h"

#include "console/output.h"
#include "key.h"

namespace console {

int closing_pause(const char* program)
{
    // The whole transcript is out before the program waits for its key.
    const bool written = output_written(program);
    wait_for_key();
    return written ? 0 : 1;
}

} // namespace console
