/*
 * Turns transcripts into values that tests can compare: a whole file, the order or number of
 * fragments, and the numbers a text holds. The functions share no state and can be called in any
 * order. numbers_of stops at the first thing that is not an int, while figures_of picks digit runs
 * out of the prose around them.
 */
#include "text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

::testing::AssertionResult contains_in_order(const std::string& text,
                                             const std::vector<std::string>& fragments)
{
    std::size_t from = 0;
    for (const std::string& fragment : fragments) {
        const std::size_t at = text.find(fragment, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure()
                   << "fragment not found after offset " << from << ": \"" << fragment << "\"";
        // Going on after the whole match keeps two fragments from sharing characters: "ab" then
        // "bc" is not found in "abc".
        from = at + fragment.size();
    }
    return ::testing::AssertionSuccess();
}

int count_occurrences(const std::string& text, const std::string& fragment)
{
    int count = 0;
    // The search moves on by the fragment's length, so fragment must not be empty; "aa" counts
    // once in "aaa".
    for (std::size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + fragment.size()))
        ++count;
    return count;
}

int printed_root(const std::string& text)
{
    const std::size_t at = text.rfind(" = ");
    // stoi ignores what follows the number, such as a line end, but throws when no number comes
    // after " = ".
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 3));
}

int twos_in(int n)
{
    int count = 0;
    // Zero stays even however often it is halved, so n must not be 0; 40 goes to 20, 10, 5 and
    // gives 3.
    for (; n % 2 == 0; n /= 2)
        ++count;
    return count;
}

std::vector<int> numbers_of(const std::string& text)
{
    std::istringstream in(text);
    std::vector<int> numbers;
    for (int x; in >> x;)
        numbers.push_back(x);
    return numbers;
}

std::vector<long long> figures_of(const std::string& text)
{
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_word = [&](char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::vector<long long> figures;
    for (std::size_t at = 0; at < text.size();) {
        // Digits count as word characters here, so the 2 of "exp12" is skipped along with the 1.
        if (!is_digit(text[at]) || (at > 0 && is_word(text[at - 1]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && is_digit(text[end]))
            ++end;
        // "7-3" gives 7 and 3, but "(-3" gives -3; at == 1 keeps the look two characters back
        // inside the text.
        const bool negative = at > 0 && text[at - 1] == '-' && (at == 1 || !is_word(text[at - 2]));
        const long long value = std::stoll(text.substr(at, end - at));
        figures.push_back(negative ? -value : value);
        at = end;
    }
    return figures;
}
