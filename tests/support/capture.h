// Standard output or standard error of an in-process call, for code that
// prints with printf.
#pragma once

#include <functional>
#include <string>

std::string capture_stdout(const std::function<void()>& call);
std::string capture_stderr(const std::function<void()>& call);
