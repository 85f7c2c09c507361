// Whether a program's standard output really reached its destination.
#pragma once

namespace console {

// Flushes standard output: true when everything printed so far was written,
// otherwise false after a one-line message on standard error (a full disk,
// /dev/full, a closed pipe).
bool output_written(const char* program);

} // namespace console
