#include "console/transcript.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "key.h"

namespace console {

namespace {

bool explaining_now = false;
bool dimmed = false;
// Whether the last byte of the transcript was a line break (or nothing is out yet).
bool at_line_start = true;
// Explanation lines that wait for the end of the current transcript line,
// each as "\n" and the line.
std::string waiting;

void write(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The number of UTF-8 code points: every byte but the continuation bytes 10xxxxxx.
std::size_t characters(const std::string& text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

} // namespace

std::string formatted(const char* format, std::va_list arguments)
{
    std::va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::vector<std::string> explanation_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line = EXPLANATION_PREFIX;
    std::size_t width = characters(line);
    const std::size_t empty = width;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        // "(mod m)" stays on one line: a congruence reads badly split from its modulus.
        if (end != std::string::npos && text.compare(start, end - start, "(mod") == 0)
            end = text.find(' ', end + 1);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::size_t length = characters(word);
        if (start == 0) {
            line += word;
            width += length;
        } else if (width + 1 + length <= EXPLANATION_WIDTH) {
            line += ' ' + word;
            width += 1 + length;
        } else {
            lines.push_back(line);
            line = EXPLANATION_PREFIX + word;
            width = empty + length;
        }
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

void set_explaining(bool on)
{
    explaining_now = on;
    dimmed = on && terminal_dims_text();
}

bool explaining()
{
    return explaining_now;
}

void print(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    if (!explaining_now) {
        std::vprintf(format, arguments);
        va_end(arguments);
        return;
    }
    const std::string text = formatted(format, arguments);
    va_end(arguments);
    if (text.empty())
        return;
    const std::size_t line_break = waiting.empty() ? std::string::npos : text.find('\n');
    if (line_break == std::string::npos) {
        write(text);
    } else {
        // The explanations go between the end of their line and its line break.
        write(text.substr(0, line_break));
        write(waiting);
        waiting.clear();
        write(text.substr(line_break));
    }
    at_line_start = text.back() == '\n';
}

void explain(const char* format, ...)
{
    if (!explaining_now)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted(format, arguments);
    va_end(arguments);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        for (std::string line : explanation_lines(text.substr(start, end - start))) {
            if (dimmed)
                line = "\x1b[2m" + line + "\x1b[0m";
            if (at_line_start)
                write(line + "\n");
            else
                waiting += "\n" + line;
        }
        start = end + 1;
    }
}

void finish_transcript()
{
    write(waiting);
    waiting.clear();
}

} // namespace console
