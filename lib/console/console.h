// The end of every console program: the transcript is flushed, one key is
// read and ignored, and the exit status says whether the transcript was
// really written.
#pragma once

// Flushes standard output, waits for one character on standard input (end of
// file ends the wait at once) and returns the exit status for main: 0, or 1
// after a one-line message on standard error when standard output could not
// be written (a full disk, /dev/full, a closed pipe).
int closing_pause(const char* program);

// Flushes standard output: true when everything printed so far was written,
// otherwise false after that one-line message on standard error.
bool output_written(const char* program);
