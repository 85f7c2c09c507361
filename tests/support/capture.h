// Standard output or standard error of an in-process call, for code that
// prints with printf.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Everything a file holds, read from its start; the file is closed.
std::string contents_of(std::FILE* file);

std::string capture_stdout(const std::function<void()>& call);
std::string capture_stderr(const std::function<void()>& call);
