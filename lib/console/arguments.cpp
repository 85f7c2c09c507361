/*
 * Turns a command line into the values of a program's parameters, or into an answer to a flag, or
 * into a one-line refusal on stderr. read_instance drives the rest: it lays down the defaults,
 * separates options from operands, places the operands by position or by name, and ends with the
 * program's own check. Its result carries the outcome: -1 when the instance is ready, 0 once a
 * flag has been answered, 2 after a refusal. The printing functions read only the descriptor, and
 * typed text passes through shown before it is quoted in a message.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/program.h"
#include "console/transcript.h"

namespace console {

namespace {

// A plain decimal integer: an optional '-' and one to ten digits, nothing
// else. Ten digits fit in 64 bits, so the range check that follows is exact.
bool plain_integer(const char* text, long long& value)
{
    const bool negative = *text == '-';
    const char* digit = negative ? text + 1 : text;
    const std::size_t length = std::strlen(digit);
    // The length test comes first, so "-" alone, which leaves no digit, is refused. "+5", "--5"
    // and "5 " fail on the character set. Leading zeros count towards the ten. On refusal value is
    // left untouched.
    if (length == 0 || length > 10 || std::strspn(digit, "0123456789") != length)
        return false;
    value = 0;
    for (; *digit != '\0'; ++digit)
        value = 10 * value + (*digit - '0');
    if (negative)
        value = -value;
    return true;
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

// "sqrt_tonelli [a p]", or the bare name of a program without parameters.
std::string usage(const descriptor& program)
{
    std::string text = program.name;
    if (!program.parameters.empty())
        text += " [" + names(program.parameters) + "]";
    return text;
}

// The options every program has, after its own lines in --help.
constexpr const char* closing_help = "Avec --version, le nom du programme et sa version.\n"
                                     "Apres --, tout argument est une valeur, meme -5.\n";

void print_help(const descriptor& program)
{
    std::printf("usage: %s\n", usage(program).c_str());
    const char* explained = program.kind == program_kind::gallery ? "chaque page est suivie" : "chaque ligne est suivie";
    // Without parameters the help stops here, so the conditions and the remark about defaults are
    // not printed.
    if (program.parameters.empty()) {
        std::printf("\nAvec --explain, %s de son explication (en anglais).\n", explained);
        std::printf("%s", closing_help);
        return;
    }
    // The default instance in the name=value form that read_instance accepts. A null text marks an
    // integer parameter, here and in the loops that follow.
    std::printf("       %s", program.name);
    for (const parameter& p : program.parameters)
        if (p.text != nullptr)
            std::printf(" %s=%s", p.name, p.text);
        else
            std::printf(" %s=%d", p.name, p.value);
    std::printf("\n\n");
    for (const parameter& p : program.parameters)
        if (p.text != nullptr)
            std::printf("  %-6s %s (%s par defaut)\n", p.name, p.meaning, p.text);
        else
            std::printf("  %-6s %s, de %d a %d (%d par defaut)\n", p.name, p.meaning, p.least, p.most,
                        p.value);
    std::printf("\nConditions: %s\n", program.conditions);
    std::printf("\nSans argument, l'instance d'origine; un parametre non nomme garde sa valeur.\n");
    std::printf("Avec --explain, %s de son explication (en anglais).\n", explained);
    std::printf("%s", closing_help);
}

// The about text on one line: each run of blanks and line breaks becomes one blank.
std::string one_line(const char* text)
{
    std::string line;
    bool blank = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ' || *c == '\n' || *c == '\t' || *c == '\r') {
            // A blank is only noted here and written before the next visible character, so none
            // appears at either end: "\n a \n\n b\n" gives "a b".
            blank = !line.empty();
            continue;
        }
        if (blank)
            line += ' ';
        blank = false;
        line += *c;
    }
    return line;
}

// One record per line, fields separated by tabs, the first field naming the record. Both forms of
// the parameter record have seven fields, so a reader can split them alike. Only the about text
// goes through one_line; the other strings are written as they stand and must hold no tab or line
// break.
void print_parameters(const descriptor& program)
{
    std::printf("program\t%s\n", program.name);
    std::printf("kind\t%s\n", program.kind == program_kind::gallery ? "gallery" : "console");
    std::printf("usage\t%s\n", usage(program).c_str());
    // An expression parameter: its text, and "expression" for its range.
    for (const parameter& p : program.parameters)
        if (p.text != nullptr)
            std::printf("parameter\t%s\t%s\texpression\texpression\t%s\t%s\n", p.name, p.text, p.meaning,
                        p.english);
        else
            std::printf("parameter\t%s\t%d\t%d\t%d\t%s\t%s\n", p.name, p.value, p.least, p.most, p.meaning,
                        p.english);
    std::printf("conditions\t%s\n", program.conditions);
    if (program.kind == program_kind::gallery)
        std::printf("window\t%d\t%d\n", program.window_width, program.window_height);
    std::printf("about\t%s\n", one_line(program.about).c_str());
    std::printf("option\t--explain\t%s\n", program.kind == program_kind::gallery
                                                 ? "explains each page on standard output"
                                                 : "explains each line of the transcript");
    std::printf("explanation\t%s\n", EXPLANATION_PREFIX);
}

int index_of(std::span<const parameter> parameters, const std::string& name)
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (name == parameters[i].name)
            return static_cast<int>(i);
    return -1;
}

// The flags that stand for the whole command line.
bool is_flag(const char* argument)
{
    // --explain is not among these, since it accompanies an instance instead of replacing it.
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0 ||
           std::strcmp(argument, "--parameters") == 0 || std::strcmp(argument, "--version") == 0;
}

// An option: a '-' followed by a letter or a second '-'. Anything else is a
// value: "-5", an expression such as "-(2^5)", and "-" alone, refused as not
// an integer.
bool is_option(const char* argument)
{
    // argument[1] is read only after a '-', so an empty argument stays within its terminator and
    // counts as a value.
    const char second = argument[0] == '-' ? argument[1] : '\0';
    return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

} // namespace

// Makes typed text fit for a one-line message: a byte outside printable ASCII becomes an escape, a
// line feed giving \x0A. SHOWN_MAX counts typed bytes, so the result can be up to four times as
// long, plus the dots.
std::string shown(const char* typed)
{
    std::string text;
    const std::size_t length = std::strlen(typed);
    for (std::size_t i = 0; i < length && i < SHOWN_MAX; ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            text += static_cast<char>(byte);
        } else {
            // Four characters, such as \xC3, and the terminating null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    if (length > SHOWN_MAX)
        text += "...";
    return text;
}

// Returns the 2 that read_instance passes on, so that a refusal is a single return statement.
int refuse(const char* program, const std::string& what, const std::string& condition)
{
    std::fprintf(stderr, "%s: %s : %s\n", program, what.c_str(), condition.c_str());
    return 2;
}

// values needs room for one entry per parameter, and texts must be empty or just as long. explain
// is only ever set to true, so the caller gives it its first value; when it is null, --explain is
// an unknown option. After a refusal, values and texts may be partly overwritten.
int read_instance(const descriptor& program, int argc, const char* const argv[], std::span<int> values,
                  bool* explain, std::span<std::string> texts)
{
    const std::span<const parameter> parameters = program.parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        values[i] = parameters[i].value;
        if (parameters[i].text != nullptr && !texts.empty())
            texts[i] = parameters[i].text;
    }
    // The options come out first; what is left is the instance. "--" ends the
    // options, so that "-- -5 7" gives a negative value without ambiguity.
    std::vector<const char*> operands;
    // The first flag and the first unknown option are kept until the whole line has been read, so
    // the answer does not depend on their order.
    const char* flag = nullptr;
    const char* unknown = nullptr;
    bool options = true;
    for (int k = 1; k < argc; ++k) {
        const char* argument = argv[k];
        if (options && std::strcmp(argument, "--") == 0)
            options = false;
        else if (!options || !is_option(argument))
            operands.push_back(argument);
        else if (explain != nullptr && std::strcmp(argument, "--explain") == 0)
            *explain = true;
        else if (is_flag(argument))
            flag = flag == nullptr ? argument : flag;
        else
            unknown = unknown == nullptr ? argument : unknown;
    }
    // argc counts the program's name, so 2 means the flag alone. This test precedes the one for
    // unknown options: "--foo --help" is refused for --help.
    if (flag != nullptr && argc > 2)
        return refuse(program.name, flag, "s'emploie seul, sans autre argument");
    if (unknown != nullptr)
        return refuse(program.name, shown(unknown), "option inconnue (voir --help)");
    if (flag != nullptr) {
        if (std::strcmp(flag, "--parameters") == 0)
            print_parameters(program);
        else if (std::strcmp(flag, "--version") == 0)
            std::printf("%s (%s) %s\n", program.name, SUITE_PACKAGE, SUITE_VERSION);
        else
            print_help(program);
        return 0;
    }
    const int given = static_cast<int>(operands.size());
    // Nothing but options was given: the defaults stand and the program's check is not called on
    // them.
    if (given == 0)
        return -1;

    // The first operand settles the form for the whole line. The count is tested only by position;
    // in the named form, surplus operands must repeat a name or use an unknown one, and the loop
    // refuses both.
    const bool named = std::strchr(operands[0], '=') != nullptr;
    if (!named && given != static_cast<int>(parameters.size())) {
        const std::string count = std::to_string(given) + (given == 1 ? " argument" : " arguments");
        if (parameters.empty())
            return refuse(program.name, count, "ce programme ne prend aucun argument");
        return refuse(program.name, count,
                      "il faut aucun argument ou " + std::to_string(parameters.size()) + " (" +
                          names(parameters) + "), ou des parametres nommes");
    }
    std::vector<bool> seen(parameters.size());
    for (int k = 0; k < given; ++k) {
        const char* typed = operands[k];
        const char* equals = std::strchr(typed, '=');
        if ((equals != nullptr) != named)
            return refuse(program.name, shown(typed),
                          "les arguments sont tous nommes (nom=valeur) ou aucun ne l'est");
        // By position, k is a valid index because the count was matched above.
        int index = k;
        const char* text = typed;
        if (named) {
            // The name ends at the first '=', so "a=b=c" gives the parameter a the text "b=c".
            index = index_of(parameters, std::string(typed, equals));
            if (index < 0)
                return refuse(program.name, shown(typed),
                              parameters.empty() ? std::string("ce programme ne prend aucun argument")
                                                 : "parametre inconnu (" + names(parameters) + ")");
            if (seen[index])
                return refuse(program.name, shown(typed), "parametre donne deux fois");
            seen[index] = true;
            text = equals + 1;
        }
        const parameter& p = parameters[index];
        const std::string what = std::string(p.name) + " = " + shown(text);
        // A text value is stored as typed, without parsing or a range test; check_texts judges it
        // after the loop.
        if (p.text != nullptr && !texts.empty()) {
            texts[index] = text;
            continue;
        }
        long long value = 0;
        if (!plain_integer(text, value))
            return refuse(program.name, what, "doit etre un entier decimal");
        // Compared as long long, before the narrowing below: with a 32-bit int, 4294967301 would
        // otherwise pass as 5.
        if (value < p.least || value > p.most)
            return refuse(program.name, what,
                          "doit etre entre " + std::to_string(p.least) + " et " + std::to_string(p.most));
        values[index] = static_cast<int>(value);
    }
    // check_texts, when present, replaces check, and it does not receive the integer values. A
    // negative index means accepted; otherwise the index picks the parameter to name in the
    // refusal.
    if (program.check_texts != nullptr) {
        const refusal broken = program.check_texts(texts);
        if (broken.index < 0)
            return -1;
        return refuse(program.name, std::string(parameters[broken.index].name) + " = " + shown(texts[broken.index].c_str()),
                      broken.condition);
    }
    // Reached only without check_texts, so such a program must supply check. It runs after the
    // loop because a condition may tie several parameters together, and they must have their final
    // values.
    const refusal broken = program.check(values);
    if (broken.index >= 0) {
        // The stored integer is quoted here, not the typed text: "007" appears as 7.
        const std::string what = std::string(parameters[broken.index].name) + " = " +
                                 std::to_string(values[broken.index]);
        return refuse(program.name, what, broken.condition);
    }
    return -1;
}

} // namespace console
