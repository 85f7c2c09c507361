// Square root of a modulo an odd prime p up to 65535 by exponent halving, with
// every power and trace product formed by the overflow-guarded routines.
#pragma once

// Prints the transcript (no header): least non-residue h, the opening identity
// when its product is 1, one line per halving, the root, and "FAUX" if its
// square is not a. The method needs p = 1 mod 4; for p = 3 mod 4 the first
// halving breaks the identity, and the check then mostly says FAUX.
// 0 <= a <= 65535.
// The root x . y and its square r . r are plain int products and must stay
// below 2^31: 391155210 and 45495025 for 9964 modulo 57649, always for p <= 46341,
// but not for many other numbers modulo 57649 (a = 4 gives 57647^2).
void run_sqrt_halving_large(int p, int a);
