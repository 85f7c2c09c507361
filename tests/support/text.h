// Reading expected transcripts and checking the figures they hold.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

// The whole file, byte for byte.
std::string read_file(const std::string& path);

#ifdef TEST_DATA_DIR
// The expected transcript <name>.expected of the test's own folder.
inline std::string expected_transcript(const std::string& name)
{
    return read_file(std::string(TEST_DATA_DIR) + "/" + name + ".expected");
}
#endif

// Success when every fragment occurs in text, each after the previous one.
::testing::AssertionResult contains_in_order(const std::string& text,
                                             const std::vector<std::string>& fragments);

// The number of non-overlapping occurrences of fragment in text.
int count_occurrences(const std::string& text, const std::string& fragment);

// The integers of a text, in order, read as whitespace-separated numbers up
// to the first thing that is not one.
std::vector<int> numbers_of(const std::string& text);

// Every number of a text, in order: each run of digits not inside a word
// (the 1 of "exp1" is not one), negative after a '-' that follows no word.
// "2^8" holds 2 and 8, "(70/127)" 70 and 127, "-1 (22 35)" -1, 22 and 35.
std::vector<long long> figures_of(const std::string& text);

// The number after the last " = " of a transcript (the value of its root
// line), or -1 when there is none.
int printed_root(const std::string& text);

// The number of factors 2 in n > 0: the halvings that p - 1 = 2^k q allows.
int twos_in(int n);
