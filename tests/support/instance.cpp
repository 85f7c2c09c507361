#include "instance.h"

#include <vector>

std::string check_verdict(std::span<const parameter> parameters, instance_check check,
                          std::initializer_list<int> values)
{
    const std::vector<int> instance(values);
    const refusal r = check(instance);
    return r.index < 0 ? "" : std::string(parameters[r.index].name) + ": " + r.condition;
}

std::string default_out_of_range(std::span<const parameter> parameters)
{
    for (const parameter& p : parameters)
        if (p.value < p.least || p.value > p.most)
            return p.name;
    return "";
}
