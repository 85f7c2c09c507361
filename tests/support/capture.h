// Standard output of an in-process call, for programs whose computation
// prints with printf.
#pragma once

#include <functional>
#include <string>

std::string capture_stdout(const std::function<void()>& call);
