// Standard output or standard error of an in-process call, for code that
// prints with printf; and the descriptors of a forked child, set up before
// its body runs.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Everything a file holds, read from its start; the file is closed.
std::string contents_of(std::FILE* file);

// What call writes there, through a temporary file; std::runtime_error when
// the descriptor cannot be redirected or put back.
std::string capture_stdout(const std::function<void()>& call);
std::string capture_stderr(const std::function<void()>& call);

// The exit status of a forked child whose set-up failed; no tested body
// returns it.
constexpr int child_setup_failed = 125;

// In a forked child: descriptor fd becomes a copy of source, or path is
// opened with flags. On failure the child writes one line on standard error
// and ends with child_setup_failed.
void child_redirect(int source, int fd);
int child_open(const char* path, int flags);
