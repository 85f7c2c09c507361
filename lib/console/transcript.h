// A program's transcript and, with --explain, the explanation of each line.
// The programs print their transcript through print, so that the console
// layer knows where each line ends; an explanation, asked for with explain
// once its line is printed, is shown on lines of its own right after that
// line: each begins with EXPLANATION_PREFIX (dimmed on a terminal). Taking
// out every line that begins with the prefix gives back the transcript byte
// for byte. Without --explain, print is printf and explain does nothing.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

namespace console {

// The mark of an explanation line: four blanks, U+25B8 and a blank.
inline constexpr char EXPLANATION_PREFIX[] = "    \xE2\x96\xB8 ";

// The longest explanation line, in characters (UTF-8 code points), prefix included.
inline constexpr std::size_t EXPLANATION_WIDTH = 100;

// One line of explanation text as the lines it is shown on, each with the
// prefix: broken at blanks so that no line is longer than EXPLANATION_WIDTH,
// each line as full as it can be; a word longer than a line stands alone,
// whole. The blank at each break is dropped.
std::vector<std::string> explanation_lines(const std::string& text);

// Turns the explanations on (--explain); dims them when standard output is
// a terminal that can show it.
void set_explaining(bool on);
bool explaining();

// vprintf's text as a string.
std::string formatted(const char* format, std::va_list arguments);

// printf to standard output, as part of the transcript.
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);

// An explanation of the line just printed: printf's format, English, one
// explanation per line of the result, each shown as explanation_lines. It stands after the end of the current
// line: at once when the transcript is at the start of a line, else just
// before the next line break the transcript prints (or at finish_transcript).
[[gnu::format(printf, 1, 2)]] void explain(const char* format, ...);

// Writes the explanations still waiting for their line to end; called once
// the transcript is complete.
void finish_transcript();

} // namespace console
