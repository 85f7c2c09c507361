// Smallest square root modulo m by trying every candidate in turn.
#pragma once

// The smallest i with 1 <= i < m and (i * i) mod m = a, or -1 when there is
// none (also for m <= 1, which leaves no candidate). a is compared as given,
// not reduced modulo m first, and 0 is no candidate.
int sqrt_mod_search(int a, int m);

// Prints "  %d " with sqrt_mod_search(a, m).
void run_sqrt_search(int a, int m);
