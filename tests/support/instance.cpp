/*
 * Judges instances and transcripts for the tests. The first two functions read the parameters and
 * check of the linked console::program; the third decides by exhaustive search whether a root
 * exists, then compares the printed text with that answer.
 */
#include "instance.h"

#include <vector>

#include "console/program.h"
#include "reference.h"

std::string check_verdict(std::initializer_list<int> values)
{
    const std::vector<int> instance(values);
    const console::refusal r = console::program.check(instance);
    // A negative index means acceptance; otherwise it selects the parameter to name.
    return r.index < 0 ? "" : std::string(console::program.parameters[r.index].name) + ": " + r.condition;
}

std::string default_out_of_range()
{
    for (const console::parameter& p : console::program.parameters)
        if (p.value < p.least || p.value > p.most)
            return p.name;
    return "";
}

std::string root_answer_fault(const std::string& out, int a, int p)
{
    const bool residue = is_square_by_search(a, p);
    if ((out.find("n'est pas un carre") == std::string::npos) != residue)
        return residue ? "a residue called a non-residue" : "a non-residue not called one";
    if (out.find("FAUX") != std::string::npos)
        return "FAUX";
    if (residue) {
        const std::string tail = "modulo " + std::to_string(p) + " = ";
        const std::size_t at = out.rfind(tail);
        if (at == std::string::npos)
            return "no root";
        const int r = std::stoi(out.substr(at + tail.size()));
        // The product is an int, so r may be at most 46340.
        if (r * r % p != a)
            return "the root " + std::to_string(r) + " does not square to a";
    }
    return "";
}
