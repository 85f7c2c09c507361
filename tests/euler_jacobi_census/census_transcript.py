#!/usr/bin/env python3
"""Writes the expected transcript of euler_jacobi_census to standard output:
    python3 census_transcript.py > euler_jacobi_census.expected

Every figure comes by other means than the program's: primality by trying
every divisor, phi(N) by counting the units, Jacobi's symbol as the product of
Legendre symbols over the factorisation of N (each by Euler's criterion modulo
its prime), Euler's power by Python's pow. The ratios print with C's "%3.3f",
whose exact ties (0.0625) round to even as glibc's do; the sum is rounded to
single precision after every addition, as a C float would be.
"""
import math
import struct
import sys


def is_prime(n):
    return n >= 2 and all(n % d for d in range(2, n))


def prime_factors(n):
    return [p for p in range(2, n + 1) if n % p == 0 and is_prime(p)]


def exponent(p, n):
    e = 0
    while n % p == 0:
        n //= p
        e += 1
    return e


def jacobi(i, n):
    symbol = 1
    for p in prime_factors(n):
        legendre = pow(i, (p - 1) // 2, p)
        legendre = -1 if legendre == p - 1 else legendre
        symbol *= legendre ** exponent(p, n)
    return symbol


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def main():
    out = []
    composites = 0
    total = 0.0
    for n in range(3, 500, 2):
        if is_prime(n):
            continue
        composites += 1
        count = sum(1 for i in range(2, n)
                    if jacobi(i, n) % n == pow(i, (n - 1) // 2, n))
        half = sum(1 for i in range(1, n) if math.gcd(i, n) == 1) // 2
        marker = ("***************************" if count > half else
                  "*** EGALITE ***" if count == half else "")
        ratio = count / half
        out.append("\n  N= %d\n\n **** %d cas d'egalite  phi/2 = %d%s    rapport=%3.3f"
                   % (n, count, half, marker, ratio))
        total = single(total + single(ratio))
    out.append("\n\n Nombre de composites) %d" % composites)
    out.append("\n Nombre cas d'\u00e9galite = %3.3f   phi/2"
               % single(total / composites))
    sys.stdout.buffer.write("".join(out).encode("utf-8"))
    print("float sum %.6f" % total, file=sys.stderr)


main()
