// residues_133: the units and the 27 quadratic residues modulo 133 = 7 x 19,
// the residues counted and checked, then squared.
#include "console.h"
#include "residues_133.h"

namespace {
constexpr int p = 7;
constexpr int q = 19;
constexpr int n = 133;

// Room for 1000 units; 133 has 108.
int squares[1000];
int fourth_powers[1000];
} // namespace

int main()
{
    run_residues_133(p, q, n, squares, fourth_powers);
    return closing_pause("residues_133");
}
