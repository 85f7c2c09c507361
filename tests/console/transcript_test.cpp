// An explanation broken into lines of at most 100 characters (UTF-8 code
// points, the prefix's six included) at blanks, each line with the prefix.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/transcript.h"

namespace {

const std::string prefix = console::EXPLANATION_PREFIX;

// n characters x.
std::string word(std::size_t n)
{
    return std::string(n, 'x');
}

// UTF-8 code points: the bytes that do not continue a character.
std::size_t characters(const std::string& text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

std::vector<std::string> with_prefix(const std::vector<std::string>& texts)
{
    std::vector<std::string> lines;
    for (const std::string& text : texts)
        lines.push_back(prefix + text);
    return lines;
}

TEST(ExplanationLines, ThePrefixIsSixCharactersAndTheWidthAHundred)
{
    EXPECT_EQ(prefix, "    \u25b8 ");
    EXPECT_EQ(console::EXPLANATION_WIDTH, 100u);
}

struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines; // without the prefix
};

TEST(ExplanationLines, BreakAtTheLastBlankThatFits)
{
    // 94 characters after the 6 of the prefix make a full line.
    const std::vector<Case> cases = {
        {"empty", "", {""}},
        {"short", "3^2 = 9", {"3^2 = 9"}},
        {"exactly 100", word(90) + " " + word(3), {word(90) + " " + word(3)}},
        {"101 breaks at the last blank", word(90) + " " + word(4), {word(90), word(4)}},
        {"100 in one word", word(94), {word(94)}},
        {"a word longer than the line stays whole", word(95), {word(95)}},
        {"a long word after a short one goes on its own line", "ab " + word(120) + " cd",
         {"ab", word(120), "cd"}},
        {"several breaks, each line as full as it can be",
         word(50) + " " + word(43) + " " + word(50) + " " + word(44) + " z",
         {word(50) + " " + word(43), word(50), word(44) + " z"}},
        // ≡ is three bytes and one character: 94 characters still fit.
        {"characters, not bytes", std::string(92, 'x') + " \u2261", {std::string(92, 'x') + " \u2261"}},
        {"characters, not bytes, one past", std::string(93, 'x') + " \u2261",
         {std::string(93, 'x'), "\u2261"}},
        // "(mod 13)." is one unit of 9 characters: it fits at 85 and moves whole at 86.
        {"(mod m) that fits", word(84) + " (mod 13).", {word(84) + " (mod 13)."}},
        {"(mod m) moves whole", word(85) + " (mod 13).", {word(85), "(mod 13)."}},
        {"(mod at the end stays", word(10) + " (mod", {word(10) + " (mod"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console::explanation_lines(c.text), with_prefix(c.lines)) << c.what;
}

// Words of 1 to 13 characters: every line within the width, none that could
// have taken the next line's first word, and the text back when joined.
TEST(ExplanationLines, NoLineIsLongerThanTheWidthNorCouldTakeMore)
{
    std::string text;
    for (int k = 1; k <= 60; ++k) {
        if (k > 1)
            text += ' ';
        text += word(static_cast<std::size_t>(k % 13 + 1));
    }
    std::string joined;
    const std::vector<std::string> lines = console::explanation_lines(text);
    EXPECT_GT(lines.size(), 4u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        ASSERT_EQ(line.substr(0, prefix.size()), prefix);
        EXPECT_LE(characters(line), 100u) << line;
        if (k + 1 < lines.size()) {
            const std::string next = lines[k + 1].substr(prefix.size());
            EXPECT_GT(characters(line) + 1 + characters(next.substr(0, next.find(' '))), 100u) << line;
        }
        if (!joined.empty())
            joined += ' ';
        joined += line.substr(prefix.size());
    }
    EXPECT_EQ(joined, text);
}

} // namespace
