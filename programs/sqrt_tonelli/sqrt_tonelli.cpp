#include "sqrt_tonelli.h"

#include <string>

#include "arith/arith.h"
#include "console/transcript.h"
#include "explain/explain.h"

namespace {

using explain::congruence;
using explain::power;
using explain::residue;

// b^(2^k), the powers that measure orders.
std::string power_of_two(int b, int k)
{
    return std::to_string(b) + "^(2^" + std::to_string(k) + ")";
}

// The values the *** part of a trace line shows: w^(2^(j-1)) and z^(2^(j-1)).
struct invariants {
    int w_power;
    int z_power;
};

invariants print_pass(int j, int z, int w, int v, int p)
{
    console::print("\n\n  j=%2.d  z=%5.d  w=%5.d  v=%5.d", j, z, w, v);
    const int order = arith::int_pow(2, j - 1);
    const invariants shown{arith::mod_pow(w, order, p), arith::mod_pow(z, order, p)};
    console::print("    *** %d  %d ***", shown.w_power, shown.z_power);
    return shown;
}

bool hold(const invariants& shown, int p)
{
    return shown.w_power == 1 && shown.z_power == p - 1;
}

// w^(2^(j-1)) = 1 bounds the order of w by 2^(j-1); z^(2^(j-1)) = -1, a
// square root of 1 other than 1, makes the order of z exactly 2^j. why says
// where the two values come from.
void explain_invariants(int j, int z, int w, const invariants& shown, int p, const char* why)
{
    // The transcript's 2^(j-1) powers, as claims on its own numbers.
    const std::string w_claim = congruence(power_of_two(w, j - 1), residue(shown.w_power, p), p);
    const std::string z_claim = congruence(power_of_two(z, j - 1), residue(shown.z_power, p), p);
    if (hold(shown, p))
        console::explain("*** %s, %s%s: w's order divides 2^%d, z's is 2^%d.", w_claim.c_str(), z_claim.c_str(),
                         why, j - 1, j);
    else
        console::explain("*** %s, %s: not 1 and −1, the invariants fail, which a prime modulus never lets happen.",
                         w_claim.c_str(), z_claim.c_str());
}

// Least i in [0, j) with w^(2^i) = 1, each candidate by a fresh power of w;
// j when there is none, which only a non-prime modulus can cause.
int order_exponent(int w, int j, int p)
{
    for (int i = 0; i < j; ++i)
        if (arith::mod_pow(w, arith::int_pow(2, i), p) == 1)
            return i;
    return j;
}

} // namespace

void run_sqrt_tonelli(const sqrt_tonelli_instance& instance)
{
    const int a = instance.a;
    const int p = instance.p;
    console::print("\n  p = %d ", p);
    console::explain("We seek a square root of %d modulo %d by Tonelli-Shanks, a method for an odd prime modulus.", a, p);
    console::print("   a = %d\n\n", a);
    if (arith::euler_criterion(a, p) == -1) {
        console::print(" %d n'est pas un carre ", a);
        if (console::explaining())
            explain::criterion(a, p);
        return;
    }
    const int h = arith::least_nonresidue(p);
    console::print(" h = %d ", h);
    if (console::explaining()) {
        explain::criterion(a, p);
        console::explain("h is the least non-residue, by the same criterion: %s.", explain::nonresidue_claims(h, p).c_str());
    }

    // p - 1 = 2^j q with q odd.
    int j = 0;
    int q = p - 1;
    do {
        ++j;
        q /= 2;
    } while (q % 2 == 0);
    console::print("   j= %d q= %d\n", j, q);
    if (console::explaining()) {
        // (h^q)^(2^(j-1)) = h^((p-1)/2) = -1, and its square is 1.
        const std::string order = arith::mod_pow(h, (p - 1) / 2, p) == p - 1
                                      ? "; h^q has order exactly 2^" + std::to_string(j)
                                      : "";
        console::explain("Split: %d − 1 = 2^%d · %d, %d odd: j counts the factors 2, q is the odd part%s.", p, j, q, q,
                         order.c_str());
    }

    // v^2 = a w, w of order dividing 2^(j-1), z of order exactly 2^j.
    int z = arith::mod_pow(h, q, p);
    int v = arith::mod_pow(a, (q + 1) / 2, p);
    int w = arith::mod_pow(a, q, p);
    invariants shown = print_pass(j, z, w, v, p);
    if (console::explaining()) {
        console::explain("Start: %s is z, %s is w, %s is v.", congruence(power(h, q), std::to_string(z), p).c_str(),
                         congruence(power(a, q), std::to_string(w), p).c_str(),
                         congruence(power(a, (q + 1) / 2), std::to_string(v), p).c_str());
        console::explain("Hence v^2 is a times w: %d^2 ≡ %d · %d (mod %d); v is a root once w is 1.", v, a, w, p);
        const std::string why = ", Euler's powers of a and h (" + std::to_string(p - 1) + " is −1)";
        explain_invariants(j, z, w, shown, p, why.c_str());
    }
    while (w > 1) {
        const int i = order_exponent(w, j, p);
        if (i == j)
            break;
        const int b = arith::mod_pow(z, arith::int_pow(2, j - i - 1), p);
        const int old_z = z;
        const int old_w = w;
        const int old_v = v;
        // Both -1 when the invariants held: w^(2^(i-1)), a square root of 1
        // other than 1, and b^(2^i) = z^(2^(j-1)).
        const bool both_minus_one = hold(shown, p) && arith::mod_pow(w, arith::int_pow(2, i - 1), p) == p - 1;
        const int old_j = j;
        z = arith::reduce_by_subtraction(b * b, p);
        v = arith::reduce_by_subtraction(v * b, p);
        w = arith::reduce_by_subtraction(w * z, p);
        j = i;
        shown = print_pass(j, z, w, v, p);
        if (console::explaining()) {
            const auto order_claim = [p](int x, int k) {
                return congruence(power_of_two(x, k), residue(arith::mod_pow(x, arith::int_pow(2, k), p), p), p);
            };
            console::explain("Pass: %s, %s, so w had order 2^%d; b is %s.", order_claim(old_w, i - 1).c_str(),
                             order_claim(old_w, i).c_str(), i,
                             congruence(power_of_two(old_z, old_j - i - 1), std::to_string(b), p).c_str());
            console::explain("z becomes %d^2 ≡ %d (mod %d); v gains b, w gains b^2: %d · %d ≡ %d (mod %d), %d · %d ≡ "
                             "%d (mod %d).",
                             b, z, p, old_v, b, v, p, old_w, z, w, p);
            explain_invariants(j, z, w, shown, p, both_minus_one ? ", old w and b^2 giving −1 each" : "");
        }
    }

    console::print(" \n\n Racine carree de %d modulo %d = %d\n", a, p, v);
    const int square = arith::reduce_by_subtraction(v * v, p);
    if (console::explaining()) {
        const std::string check = congruence(power(v, 2), std::to_string(square), p);
        if (square == a)
            console::explain("%s%s. %d is a square root of %d modulo %d, and so is %d − %d = %d.",
                             w == 1 ? "w reached 1, so v^2 is a: " : "", check.c_str(), v, a, p, p, v, p - v);
        else
            console::explain("Check by squaring: %s, not %d itself, so the check fails.", check.c_str(), a);
    }
    if (square != a) {
        console::print("FAUX");
        console::explain("FAUX: the check failed, which only a modulus that is not prime or a number not below it "
                         "can cause.");
    }
}
