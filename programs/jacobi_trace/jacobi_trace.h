// The Jacobi symbol (a/b) reduced step by step by quadratic reciprocity.
#pragma once

// Prints one line "\n sign (a' b')" per reciprocity step of jacobi_traced, then
// "\n (a/b) : symbol"; b odd, b >= 3, gcd(a, b) = 1 (a shared factor ends the
// reduction with the symbol 0).
void run_jacobi_trace(int a, int b);
