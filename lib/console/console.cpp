#include "console.h"

#include "key.h"

int closing_pause(const char* program)
{
    // The whole transcript is out before the program waits for its key.
    const bool written = output_written(program);
    wait_for_key();
    return written ? 0 : 1;
}
