#include "arguments.h"
#include "parameters.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What a user typed, shown back as text: printable ASCII kept, every other
// byte as \xNN, and no more than 40 bytes of it.
std::string shown(const char* typed)
{
    std::string text;
    const std::size_t length = std::strlen(typed);
    for (std::size_t i = 0; i < length && i < 40; ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            text += static_cast<char>(byte);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    if (length > 40)
        text += "...";
    return text;
}

// A plain decimal integer: an optional '-' and one to ten digits, nothing
// else. Ten digits fit in 64 bits, so the range check that follows is exact.
bool plain_integer(const char* text, long long& value)
{
    const bool negative = *text == '-';
    const char* digit = negative ? text + 1 : text;
    const std::size_t length = std::strlen(digit);
    if (length == 0 || length > 10 || std::strspn(digit, "0123456789") != length)
        return false;
    value = 0;
    for (; *digit != '\0'; ++digit)
        value = 10 * value + (*digit - '0');
    if (negative)
        value = -value;
    return true;
}

int refuse(const char* program, const std::string& typed, const std::string& condition)
{
    std::fprintf(stderr, "%s: %s : %s\n", program, typed.c_str(), condition.c_str());
    return 2;
}

void print_usage(const char* program, std::span<const parameter> parameters)
{
    std::printf("usage: %s [", program);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        std::printf(i == 0 ? "%s" : " %s", parameters[i].name);
    std::printf("]\n       %s", program);
    for (const parameter& p : parameters)
        std::printf(" %s=%d", p.name, p.value);
    std::printf("\n\n");
    for (const parameter& p : parameters)
        std::printf("  %-6s %s, de %d a %d (%d par defaut)\n", p.name, p.meaning, p.least, p.most,
                    p.value);
    std::printf("\nSans argument, l'instance d'origine; un parametre non nomme garde sa valeur.\n");
}

int index_of(std::span<const parameter> parameters, const std::string& name)
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (name == parameters[i].name)
            return static_cast<int>(i);
    return -1;
}

std::string names(std::span<const parameter> parameters)
{
    std::string list;
    for (const parameter& p : parameters) {
        if (!list.empty())
            list += ' ';
        list += p.name;
    }
    return list;
}

} // namespace

int read_instance(const char* program, int argc, const char* const argv[],
                  std::span<const parameter> parameters, std::span<int> values,
                  instance_check check)
{
    // First, so that a refused instance still shows its parameters.
    show_parameters(parameters);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values[i] = parameters[i].value;
    const int given = argc - 1;
    if (given == 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        print_usage(program, parameters);
        return 0;
    }
    if (given == 0)
        return -1;

    const bool named = std::strchr(argv[1], '=') != nullptr;
    if (!named && given != static_cast<int>(parameters.size())) {
        return refuse(program, std::to_string(given) + (given == 1 ? " argument" : " arguments"),
                      "il faut aucun argument ou " + std::to_string(parameters.size()) + " (" +
                          names(parameters) + "), ou des parametres nommes");
    }
    std::vector<bool> seen(parameters.size());
    for (int k = 1; k <= given; ++k) {
        const char* typed = argv[k];
        const char* equals = std::strchr(typed, '=');
        if ((equals != nullptr) != named)
            return refuse(program, shown(typed),
                          "les arguments sont tous nommes (nom=valeur) ou aucun ne l'est");
        int index = k - 1;
        const char* text = typed;
        if (named) {
            index = index_of(parameters, std::string(typed, equals));
            if (index < 0)
                return refuse(program, shown(typed), "parametre inconnu (" + names(parameters) + ")");
            if (seen[index])
                return refuse(program, shown(typed), "parametre donne deux fois");
            seen[index] = true;
            text = equals + 1;
        }
        const parameter& p = parameters[index];
        const std::string what = std::string(p.name) + " = " + shown(text);
        long long value = 0;
        if (!plain_integer(text, value))
            return refuse(program, what, "doit etre un entier decimal");
        if (value < p.least || value > p.most)
            return refuse(program, what,
                          "doit etre entre " + std::to_string(p.least) + " et " + std::to_string(p.most));
        values[index] = static_cast<int>(value);
    }
    const refusal broken = check(values);
    if (broken.index >= 0) {
        const std::string what = std::string(parameters[broken.index].name) + " = " +
                                 std::to_string(values[broken.index]);
        return refuse(program, what, broken.condition);
    }
    return -1;
}
