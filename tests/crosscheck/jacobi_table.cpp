// Prints, for gp, the toolkit's Jacobi symbols of every a = 2 .. b-1 over each
// odd b = 3 .. 499, each row with the check that compares it with kronecker.
#include <cstdio>

#include "arith/arith.h"

int main()
{
    for (int b = 3; b <= 499; b += 2) {
        std::printf("check([");
        for (int a = 2; a < b; ++a)
            std::printf(a == 2 ? "%d" : ",%d", arith::jacobi(a, b));
        std::printf("] == vector(%d, i, kronecker(i + 1, %d)), \"jacobi over %d\");\n", b - 2, b, b);
    }
    return 0;
}
