/*
 * Walks the odd numbers of a range and, for each composite, counts the bases whose Jacobi symbol
 * equals Euler's power, then weighs that count against phi(N)/2. census drives the work: primes
 * are only tallied, while a composite goes through compare_bases, then print_agreement, whose
 * returned ratio feeds the closing mean. Where a step prints a line, its callback runs after that
 * line, so a listener's text follows the figures it explains.
 */
#include "euler_jacobi_census.h"

#include "arith/arith.h"
#include "console/transcript.h"

census_bases compare_bases(int n)
{
    // A base sharing a factor with n has symbol 0: it agrees when n | i^((n-1)/2).
    census_bases bases{n, 0, 0, 0, 0, 0, 0};
    for (int i = 2; i <= n - 1; ++i) {
        const int jacobi = arith::jacobi(i, n);
        const int symbol = jacobi == -1 ? n - 1 : jacobi;
        const int power = arith::mod_pow(i, (n - 1) / 2, n);
        if (symbol == power) {
            ++bases.count;
            // The post-increment lets only the first shared base set first_shared. For n = 9,
            // bases 3, 6 and 8 agree: 3^4 and 6^4 are 0 mod 9, giving count 3, shared 2,
            // first_shared 3.
            if (symbol == 0 && bases.shared++ == 0)
                bases.first_shared = i;
        } else if (bases.first_difference == 0) {
            bases.first_difference = i;
            bases.difference_symbol = jacobi;
            bases.difference_power = power;
        }
    }
    return bases;
}

int agreement_count(int n)
{
    return compare_bases(n).count;
}

double print_agreement(int count, int half)
{
    console::print("\n **** %d cas d'egalite ", count);
    console::print(" phi/2 = %d", half);
    if (half < count)
        console::print("***************************");
    else if (half == count)
        console::print("*** EGALITE ***");
    const double ratio = static_cast<double>(count) / half;
    console::print("    rapport=%3.3f", ratio);
    return ratio;
}

void census(int first, int last, const census_report* report)
{
    int composites = 0;
    int primes = 0;
    float sum = 0;
    int n = first;
    for (; n <= last; n += 2) {
        if (arith::is_prime(n)) {
            ++primes;
            if (report != nullptr)
                report->prime(report->context, n);
            continue;
        }
        console::print("\n  N= %d\n", n);
        if (report != nullptr)
            report->composite(report->context, n);
        ++composites;
        const census_bases bases = compare_bases(n);
        const int half = arith::totient(n) / 2;
        // The sum is kept in single precision, one rounding per ratio.
        sum += static_cast<float>(print_agreement(bases.count, half));
        if (report != nullptr)
            report->count(report->context, bases, half);
    }
    console::print("\n\n Nombre de composites) %d", composites);
    // The loop leaves n two past the last number examined, so n - 2 is the true end even when last
    // is even.
    if (report != nullptr)
        report->composites(report->context, composites, primes, first, n - 2);
    // \xC3\xA9 is the UTF-8 "e acute".
    console::print("\n Nombre cas d'\xC3\xA9"
                "galite = %3.3f   phi/2",
                static_cast<double>(sum / static_cast<float>(composites)));
    if (report != nullptr)
        report->mean(report->context, composites);
}
