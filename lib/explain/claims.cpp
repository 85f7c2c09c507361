/*
 * Builds the pieces of a claim as strings; nothing here prints or reduces a number.
 */
#include "explain/explain.h"

#include <cstdarg>
#include <cstdio>

namespace explain {

std::string text(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    // Measuring uses up a list, so it gets the copy and the formatting keeps the original.
    std::va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

std::string number(long long x)
{
    return x < 0 ? "\u2212" + std::to_string(-x) : std::to_string(x);
}

std::string residue(int x, int p)
{
    // With p = 13, 12 becomes −1 and 11 stays 11; x must be reduced already, as 25 would stay 25.
    return x == p - 1 ? "−1" : std::to_string(x);
}

std::string congruence(const std::string& lhs, const std::string& rhs, int m)
{
    return lhs + " ≡ " + rhs + " (mod " + std::to_string(m) + ")";
}

std::string power(int b, int e)
{
    return std::to_string(b) + "^" + std::to_string(e);
}

} // namespace explain
