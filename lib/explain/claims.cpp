#include "explain/explain.h"

namespace explain {

std::string residue(int x, int p)
{
    return x == p - 1 ? "−1" : std::to_string(x);
}

std::string congruence(const std::string& lhs, const std::string& rhs, int m)
{
    return lhs + " ≡ " + rhs + " (mod " + std::to_string(m) + ")";
}

std::string power(int b, int e)
{
    return std::to_string(b) + "^" + std::to_string(e);
}

} // namespace explain
