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
        from = at + fragment.size();
    }
    return ::testing::AssertionSuccess();
}

int count_occurrences(const std::string& text, const std::string& fragment)
{
    int count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + fragment.size()))
        ++count;
    return count;
}

int printed_root(const std::string& text)
{
    const std::size_t at = text.rfind(" = ");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 3));
}

int twos_in(int n)
{
    int count = 0;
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
