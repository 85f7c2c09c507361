// What --explain says of each step of sqrt_tonelli: the legend, why the
// passes end at a root, and each line's own numbers.
#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"
#include "sqrt_tonelli.h"

namespace {

using explain::congruence;
using explain::power;
using explain::residue;

// "b^(2^k)", the powers that measure orders.
std::string power_of_two(int b, int k)
{
    return std::to_string(b) + "^(2^" + std::to_string(k) + ")";
}

// "x^(2^k) ≡ x^(2^k) mod p (mod p)".
std::string order_claim(int x, int k, int p)
{
    // The power is computed afresh from x and k, so a caller can show an exponent other than the
    // one stored for the trace line.
    return congruence(power_of_two(x, k), residue(arith::mod_pow(x, arith::int_pow(2, k), p), p), p);
}

// Runs at the header stage, when the step holds just a and p; h, j and q are therefore explained
// by letter, without values.
void legend(const tonelli_step& s)
{
    console::explain("We seek a square root of %d modulo the odd prime %d: an x with x^2 ≡ %d (mod %d), by "
                     "Tonelli-Shanks.",
                     s.a, s.p, s.a, s.p);
    console::explain("Legend: p is the modulus and a the number; h is the least non-residue; p − 1 = 2^j · q "
                     "with q odd.");
    console::explain("A trace line shows j, z, w, v, then between *** and *** the values of w^(2^(j−1)) and "
                     "z^(2^(j−1)) modulo p.");
    console::explain("\"Racine carree de a modulo p = v\" means: the square root of a modulo p is v. \"n'est pas "
                     "un carre\": is not a square. \"FAUX\": false, squaring v does not give back a.");
    explain::prime_words();
}

void split(const tonelli_step& s)
{
    console::explain("Split: %d − 1 = 2^%d · %d with %d odd; j counts the factors 2 of p − 1 and q is its odd part.",
                     s.p, s.j, s.q, s.q);
    // The step has no z yet: sqrt_tonelli computes it after reporting the split, so it is worked
    // out here from h and q.
    const int z = arith::mod_pow(s.h, s.q, s.p);
    // The exponents multiply to q · 2^(j−1) = (p − 1)/2, and Euler's power of a non-residue is −1.
    // For p = 36097, 36096 = 2^8 · 141 and 141 · 128 = 18048.
    console::explain("z = h^q has order exactly 2^j: (%d^%d)^(2^%d) ≡ %s ≡ %s (mod %d), not 1, and its square is "
                     "h^(p−1), 1 by Fermat's little theorem.",
                     s.h, s.q, s.j - 1, power(s.h, (s.p - 1) / 2).c_str(),
                     residue(arith::mod_pow(z, arith::int_pow(2, s.j - 1), s.p), s.p).c_str(), s.p);
    // For p = 7, a = 2: q = 3, w = 2^3 ≡ 1 and v = 2^2 = 4, whose square 16 leaves 2.
    if (s.j == 1)
        console::explain("With j = 1, as for every p ≡ 3 (mod 4), w = a^q is Euler's power of a, already 1: no "
                         "pass, and v = a^((q+1)/2) = a^((p+1)/4) is the root.");
}

void start(const tonelli_step& s)
{
    const int p = s.p;
    console::explain("Start: z = h^q, w = a^q, v = a^((q+1)/2): %s, %s, %s.",
                     congruence(power(s.h, s.q), std::to_string(s.z), p).c_str(),
                     congruence(power(s.a, s.q), std::to_string(s.w), p).c_str(),
                     congruence(power(s.a, (s.q + 1) / 2), std::to_string(s.v), p).c_str());
    // This equation is what every pass preserves. For p = 13, a = 10: q = 3, w = 12, v = 9, and
    // both 9^2 and 10 · 12 leave 3.
    console::explain("So v^2 = a^(q+1) = a · w: %d^2 ≡ %d · %d (mod %d); v is a square root of a once w is 1.", s.v,
                     s.a, s.w, p);
    console::explain("*** %s, %s: as q · 2^(j−1) = (p − 1)/2, these are Euler's powers of a and h (the printed "
                     "%d is %d − 1, that is −1).",
                     order_claim(s.w, s.j - 1, p).c_str(), order_claim(s.z, s.j - 1, p).c_str(), p - 1, p);
    console::explain("So the order of w divides 2^%d and that of z is exactly 2^%d, the two facts that every trace "
                     "line checks with its own j.",
                     s.j - 1, s.j);
    // True whenever j = 1, but possible for larger j too: with p = 13, a = 3, j is 2 and w = 3^3 ≡
    // 1 at once.
    if (s.w == 1) {
        console::explain("w is 1 already: no pass is needed.");
        return;
    }
    // The general argument is given once, in letters, before the first pass; pass then fills in
    // the numbers of each one.
    console::explain("A pass: 2^i is the order of w, i < j the least i with w^(2^i) ≡ 1, and b = z^(2^(j−i−1)), "
                     "so that (b^2)^(2^(i−1)) = z^(2^(j−1)) is −1.");
    console::explain("w^(2^(i−1)) is −1 as well, a square root of 1 other than 1 modulo a prime; so w · b^2 raised to "
                     "2^(i−1) gives (−1)(−1) = 1: the order of w · b^2 is below 2^i.");
    console::explain("The pass sets z = b^2, of order exactly 2^i, v = v · b and w = w · b^2, which keeps v^2 ≡ a · w, "
                     "and j = i.");
    // Since j falls by at least 1 each time and w is 1 once j is 1, there are at most j − 1
    // passes, counted from the starting j.
    console::explain("So j falls on every pass; at j = 1 the order of w would divide 2^0, so w = 1 by then, and the "
                     "passes stop.");
}

// before: the step of the line above, whose z, w, v and j the pass changed.
void pass(const tonelli_step& s, const tonelli_step& before)
{
    const int p = s.p;
    // The old z, w and j must come from before: s.j already equals i, which would make the
    // exponent j − i − 1 negative. On a pass w is not 1, so i >= 1 and i − 1 is a valid exponent.
    // For p = 13, a = 10: before.j = 2, i = 1, b = 8^(2^0) = 8.
    console::explain("Pass: i = %d, as %s and %s; b = %d^(2^(%d−%d−1)) ≡ %d (mod %d).", s.i,
                     order_claim(before.w, s.i - 1, p).c_str(), order_claim(before.w, s.i, p).c_str(), before.z,
                     before.j, s.i, s.b, p);
    // w is multiplied by b^2, which is the new z, hence before.w beside s.z. In the same example z
    // = 64 ≡ 12, v = 9 · 8 ≡ 7 and w = 12 · 12 ≡ 1.
    console::explain("z = b^2, v = v · b, w = w · b^2: %s, %s, %s; j = %d.",
                     congruence(power(s.b, 2), std::to_string(s.z), p).c_str(),
                     congruence(std::to_string(before.v) + " · " + std::to_string(s.b), std::to_string(s.v), p).c_str(),
                     congruence(std::to_string(before.w) + " · " + std::to_string(s.z), std::to_string(s.w), p).c_str(),
                     s.j);
    const std::string shown = order_claim(s.w, s.j - 1, p) + ", " + order_claim(s.z, s.j - 1, p);
    // The stored powers belong to the lowered j, like the text in shown. They are tested before w,
    // so a line that breaks either fact is not announced as a normal end.
    if (s.w_power != 1 || s.z_power != p - 1)
        console::explain("*** %s: not 1 and −1, so the two facts fail here.", shown.c_str());
    else if (s.w == 1)
        console::explain("*** %s. w is 1: the passes stop.", shown.c_str());
    else
        console::explain("*** %s.", shown.c_str());
}

void root(const tonelli_step& s)
{
    const std::string square = congruence(power(s.v, 2), std::to_string(s.square), s.p);
    // Both tests are needed because the loop can also end with w other than 1, when no order is
    // found. v and p − v differ, as p is odd.
    if (s.w == 1 && s.square == s.a)
        console::explain("w is 1, so v^2 ≡ a: %s. %d is a square root of %d modulo %d, and so is %d − %d = %d; "
                         "modulo a prime there is no other.",
                         square.c_str(), s.v, s.a, s.p, s.p, s.v, s.p - s.v);
    else
        console::explain("The passes ended with w = %d, not 1; squaring v: %s, not %d.", s.w, square.c_str(), s.a);
}

} // namespace

void run_sqrt_tonelli(const sqrt_tonelli_instance& instance)
{
    if (!console::explaining()) {
        sqrt_tonelli(instance, nullptr);
        return;
    }
    // Read by pass alone; the start report always precedes the first pass, so by then it holds a
    // full trace line.
    tonelli_step before{};
    sqrt_tonelli(instance, [&before](const tonelli_step& s) {
        switch (s.stage) {
        case tonelli_stage::header:
            legend(s);
            break;
        case tonelli_stage::not_square:
            explain::criterion(s.a, s.p);
            break;
        case tonelli_stage::nonresidue:
            explain::nonresidue(s.a, s.h, s.p, explain::products::plain);
            break;
        case tonelli_stage::split:
            split(s);
            break;
        case tonelli_stage::start:
            start(s);
            break;
        case tonelli_stage::pass:
            pass(s, before);
            break;
        case tonelli_stage::root:
            root(s);
            break;
        case tonelli_stage::false_root:
            console::explain("FAUX: squaring %d gives %d modulo %d, not %d.", s.v, s.square, s.p, s.a);
            break;
        }
        // Copied after the switch, so that pass still sees the previous line. A copy is needed
        // because sqrt_tonelli reuses one step object and overwrites its fields.
        before = s;
    });
}
