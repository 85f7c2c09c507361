// The end of every console program: the transcript is flushed, one key is
// read and ignored, and the exit status says whether the transcript was
// really written.
#pragma once

namespace console {

// Flushes standard output, waits for one character on standard input (end of
// file ends the wait at once) and returns the exit status for main: 0, or 1
// after output_written's one-line message on standard error when standard
// output could not be written.
int closing_pause(const char* program);

} // namespace console
