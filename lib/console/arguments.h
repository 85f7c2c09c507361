// The instance of a console program, read from its arguments: none gives the
// compiled-in instance; otherwise one value per parameter, in order
// ("sqrt_tonelli 10 13"), or named ("sqrt_tonelli p=13 a=10", the unnamed
// ones keeping their compiled-in value). Every value is checked before any
// computation: a plain decimal integer, in its parameter's range, then the
// program's own conditions.
#pragma once

#include <span>
#include <string>

struct parameter {
    const char* name;    // as typed in name=value, lower case
    int value;           // the compiled-in instance's value
    int least;           // the range [least, most] where the method's
    int most;            // arithmetic is exact and its run is short
    const char* meaning; // one line for --help
};

// A condition of the method that the values break: the parameter it names
// (an index into the parameters) and the condition, as a French phrase such
// as "doit etre premier", which may quote a bound. index < 0: no refusal.
struct refusal {
    int index;
    std::string condition;
};

inline const refusal accepted{-1, ""};

// The program's own conditions on a complete instance, the values in the
// order of its parameters; called only once every value is in its range.
using instance_check = refusal (*)(std::span<const int> values);

// Shows the parameters to the platform (show_parameters), then fills values
// (one per parameter) from argv. Returns -1 when the program is to run on
// them; otherwise the exit status to end with at once: 0 after the
// usage on standard output (--help), 2 after one line on standard error,
// "<program>: <what was typed> : <condition>".
int read_instance(const char* program, int argc, const char* const argv[],
                  std::span<const parameter> parameters, std::span<int> values,
                  instance_check check);
