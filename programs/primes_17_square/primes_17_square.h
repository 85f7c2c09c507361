// The odd primes up to a limit modulo which a number is a square, by Euler's
// criterion over a sieved table.
#pragma once

#include <span>

// Sieves the fresh (zeroed) table up to limit and prints
// "\n\n  <number> est un carré pour p = " (é in UTF-8), then "%d " for each
// prime p >= 3 of the list with number^((p-1)/2) = 1 mod p. A limit beyond the
// table (above table.size() - 1) prints
// "\n\n limite %d : le tableau n'a que %zu entrees " instead and writes nothing.
// The arithmetic stays within 32 bits for 1 <= number <= 46340 and limit <= 46341.
void run_primes_17_square(std::span<int> table, int number, int limit);
