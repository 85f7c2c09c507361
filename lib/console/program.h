// A program of the suite as one descriptor: its name, its parameters (name,
// default, range, meaning), its conditions, its run and its about text. The
// shared entry points (console::start here, the galleries' SDL_main in
// lib/raster) turn the descriptor into the program: they read the instance
// from the arguments, answer --help and --parameters, refuse, run and pause.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

namespace console {

// One parameter as the parser, --help and --parameters see it.
struct parameter {
    const char* name;    // as typed in name=value, lower case
    int value;           // the compiled-in instance's value
    int least;           // the range [least, most] where the method's
    int most;            // arithmetic is exact and its run is short
    const char* meaning; // one line for --help, in French
    const char* english; // the same meaning in English, for the manual page,
                         // the README and the web page's form
    const char* text;    // a big number given as an expression: its
                         // compiled-in text (value, least and most unused);
                         // nullptr for an int
};

// A condition of the method that the values break: the parameter it names
// (an index into the parameters) and the condition, as a French phrase such
// as "doit etre premier". index < 0: no refusal.
struct refusal {
    int index;
    std::string condition;
};

enum class program_kind { console, gallery };

// The program as the entry points see it. check and run take the values in
// the order of parameters; describe() below builds both from functions of the
// program's own instance type, so that no value can reach the wrong name.
struct descriptor {
    const char* name;
    program_kind kind;
    std::span<const parameter> parameters;
    const char* conditions; // in English, for the README and the manual page
    const char* about;      // the program's about file
    int window_width;       // a gallery's window; 0 for a console program
    int window_height;
    refusal (*check)(std::span<const int> values);
    int (*run)(std::span<const int> values);
    // A program whose parameters are expressions checks and runs on their
    // texts, one per parameter, instead; nullptr for the others.
    refusal (*check_texts)(std::span<const std::string> texts);
    void (*run_texts)(std::span<const std::string> texts);
};

// Each program defines its descriptor (programs/<name>/program.cpp).
extern const descriptor program;

// A parameter bound to the member of the program's instance type that holds it.
template <class Instance>
struct field {
    const char* name;
    int Instance::*member;
    int value;
    int least;
    int most;
    const char* meaning;
    const char* english;
};

// What a program's check says: the member whose value breaks a condition,
// and that condition; a null member accepts the instance.
template <class Instance>
struct objection {
    int Instance::*member = nullptr;
    std::string condition;
};

// The check of a program with no condition beyond its ranges.
template <class Instance>
objection<Instance> no_conditions(const Instance&)
{
    return {};
}

template <class Field>
struct instance_type_of;
template <class Instance>
struct instance_type_of<field<Instance>> {
    using type = Instance;
};

// The type-erased functions and the parameter table of a field table, with
// the program's check and run on its instance type.
template <const auto& Fields, auto Check, auto Run>
struct binding {
    using fields_type = std::remove_cvref_t<decltype(Fields)>;
    using Instance = typename instance_type_of<typename fields_type::value_type>::type;
    static constexpr std::size_t count = std::tuple_size_v<fields_type>;

    static constexpr std::array<parameter, count> parameters = [] {
        std::array<parameter, count> table{};
        for (std::size_t i = 0; i < count; ++i)
            table[i] = {Fields[i].name,  Fields[i].value,   Fields[i].least,
                        Fields[i].most,  Fields[i].meaning, Fields[i].english, nullptr};
        return table;
    }();

    static Instance bind(std::span<const int> values)
    {
        Instance instance{};
        for (std::size_t i = 0; i < count; ++i)
            instance.*(Fields[i].member) = values[i];
        return instance;
    }

    static refusal check(std::span<const int> values)
    {
        const objection<Instance> said = Check(bind(values));
        for (std::size_t i = 0; i < count; ++i)
            if (said.member != nullptr && said.member == Fields[i].member)
                return {static_cast<int>(i), said.condition};
        return {-1, ""};
    }

    static int run(std::span<const int> values)
    {
        if constexpr (std::is_void_v<decltype(Run(bind(values)))>) {
            Run(bind(values));
            return 0;
        } else {
            return Run(bind(values));
        }
    }
};

// The descriptor of a program: Fields a std::array of field<Instance>, Check
// an objection<Instance>(const Instance&), Run a void or int function of
// const Instance&.
template <const auto& Fields, auto Check, auto Run>
constexpr descriptor describe(const char* name, program_kind kind, const char* conditions,
                              const char* about, int window_width = 0, int window_height = 0)
{
    using bound = binding<Fields, Check, Run>;
    return {name,          kind,           bound::parameters, conditions,  about,
            window_width,  window_height,  &bound::check,     &bound::run, nullptr, nullptr};
}

// The instance read from the arguments, without running anything: none gives
// the compiled-in instance; otherwise one value per parameter, in order
// ("sqrt_tonelli 10 13"), or named ("sqrt_tonelli p=13 a=10", the unnamed
// ones keeping their compiled-in value); "--help" alone prints the usage for
// people, "--parameters" alone the descriptor as a tab-separated table for
// machines. Every value is checked before any computation: a plain decimal
// integer, in its parameter's range, then the program's own conditions.
// With explain given, "--explain" anywhere sets *explain and is not part of
// the instance. Fills values (one per parameter) and returns -1 when the
// program is to run on them; otherwise the exit status to end with at once: 0 after --help or
// --parameters on standard output, 2 after one line on standard error,
// "<program>: <what was typed> : <condition>".
// An expression parameter's text goes into texts (one per parameter) as
// typed, and the program's check_texts judges it.
int read_instance(const descriptor& program, int argc, const char* const argv[], std::span<int> values,
                  bool* explain = nullptr, std::span<std::string> texts = {});

// Prints "<program>: <what> : <condition>" on standard error; returns 2.
int refuse(const char* program, const std::string& what, const std::string& condition);

// The longest typed text shown back in a refusal; longer text is cut there
// and followed by "...".
constexpr std::size_t SHOWN_MAX = 40;

// What a user typed, shown back as text: printable ASCII kept, every other
// byte (control bytes, DEL, bytes outside ASCII) as \xNN, at most SHOWN_MAX
// bytes of it.
std::string shown(const char* typed);

// What every program does first: its parameters handed to the platform (the
// web page's form), the instance read into values, --explain turned on when
// given. Returns read_instance's status: -1 to run, else the exit status.
int prepare(const descriptor& program, int argc, const char* const argv[], std::span<int> values,
            std::span<std::string> texts = {});

// A console program from its descriptor: the parameters handed to the
// platform (the web page's form), the instance read, refused or run, then the
// closing pause. Returns main's exit status.
int start(const descriptor& program, int argc, const char* const argv[]);

} // namespace console
