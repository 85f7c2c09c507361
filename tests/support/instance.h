// What a console program's own check says of an instance, for tables of
// accepted and refused instances.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "arguments.h"

// "" when check accepts the values (in the order of the parameters), else
// "<name of the parameter it names>: <condition>".
std::string check_verdict(std::span<const parameter> parameters, instance_check check,
                          std::initializer_list<int> values);

// The first parameter whose compiled-in value lies outside its own range, or
// "" when every default is in range.
std::string default_out_of_range(std::span<const parameter> parameters);
