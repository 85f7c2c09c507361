#!/usr/bin/python3
"""Each explanation checked against the rule it names, on the instance's numbers.

    rules.py [--transcript FILE] PROGRAM [ARGUMENTS...]

Runs PROGRAM --explain ARGUMENTS, pairs each transcript line with its
explanation (its explanation lines, read joined) and checks the FORM of every
step an explanation states against the rule it names, by this script's own
arithmetic: a claim may be a true congruence and still not be the step the
rule makes. Euler's criterion is a^((p−1)/2) ≡ ±1 (mod p), the exponent
exactly (p − 1)/2 and the sign the one the verdict states; a Tonelli-Shanks
pass names the order that the previous line's w has; a halving halves the
exponents the previous line prints; a Hensel step goes from p^(i−1) to p^i
with the inverse of 2x modulo p; a lift modulo 2^k adds 2^(k−2); Jacobi's
rules use b mod 8 and the residues mod 4; and every count, index or order
written in prose equals the one computed here.

With --transcript, FILE stands for the explained output (its own test,
rules_test.py, feeds it steps made wrong by hand). The rules of a program
are listed in RULES under its name; each rule must
find its sentence at least once, so that a rewording cannot make it vacuous.
Exit status 0 when every step holds, 1 when one does not, 2 when the program
cannot be run.
"""

import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import catalogue  # noqa: E402

RUN_SECONDS = 60
ESCAPE = re.compile(r"\x1b\[[0-9;]*m")
N = r"(\u2212?\d+)"  # an integer, minus sign U+2212
MOD = r" \(mod (\d+)\)"


def num(text):
    return int(text.replace("\u2212", "-"))


def value_of(text):
    """A parameter's value: an integer, or as written when it is an
    expression (sqrt_mod's), which only the rules of its program read."""
    return int(text) if re.fullmatch(r"-?\d+", text) else text


def is_prime(n):
    return n >= 2 and all(n % d for d in range(2, math.isqrt(n) + 1))


def odd_part(n):
    j = 0
    while n % 2 == 0:
        n //= 2
        j += 1
    return j, n


def jacobi(a, n):
    a %= n
    s = 1
    while a:
        while a % 2 == 0:
            a //= 2
            if n % 8 in (3, 5):
                s = -s
        a, n = n, a
        if a % 4 == 3 and n % 4 == 3:
            s = -s
        a %= n
    return s if n == 1 else 0


def least_non_residue(p):
    return next(h for h in range(2, p) if pow(h, (p - 1) // 2, p) == p - 1)


class Instance:
    """The program's numbers, its transcript lines and their explanations."""

    def __init__(self, program, arguments, transcript=None):
        self.name = os.path.basename(program)
        descriptor = catalogue.descriptor(program)
        self.prefix = descriptor.explanation
        self.values = {p.name: value_of(p.default) for p in descriptor.parameters}
        names = [p.name for p in descriptor.parameters]
        positional = [a for a in arguments if "=" not in a]
        for name, value in zip(names, positional):
            self.values[name] = value_of(value)
        for a in arguments:
            if "=" in a:
                key, value = a.split("=", 1)
                self.values[key] = int(value)
        if transcript is None:
            out = subprocess.run([program, "--explain", *arguments], stdin=subprocess.DEVNULL,
                                 capture_output=True, timeout=RUN_SECONDS)
            if out.returncode != 0:
                raise SystemExit("%s: exit status %d" % (self.name, out.returncode))
            transcript = out.stdout.decode("utf-8")
        self.blocks = []  # [transcript line, explanation joined]
        for line in transcript.split("\n"):
            plain = ESCAPE.sub("", line)
            if plain.startswith(self.prefix):
                if not self.blocks:
                    self.blocks.append(["", ""])
                text = plain[len(self.prefix):].strip()
                self.blocks[-1][1] = (self.blocks[-1][1] + " " + text).strip()
            elif plain.strip():
                self.blocks.append([plain, ""])
        self.text = " ".join(b[1] for b in self.blocks)
        self.failures = []
        self.checked = 0

    def check(self, condition, message):
        self.checked += 1
        if not condition:
            self.failures.append(message)

    def found(self, rule, count):
        """A rule that finds none of its sentences fails: its check would be vacuous."""
        self.check(count > 0, "%s: no sentence of the rule found" % rule)


# --- Euler's criterion and the least non-residue ---------------------------------

def euler_verdict(x):
    if x.name in RULES and "p" not in x.values:  # no modulus found: nothing sought
        return
    count = 0
    for m in re.finditer(r"Euler's criterion: (\d+)\^(\d+) ≡ " + N + MOD
                         + r", so (\d+) is a (quadratic residue|non-residue) modulo (\d+)", x.text):
        a, e, s, p, a2, verdict, p2 = m.groups()
        a, e, s, p = int(a), int(e), num(s), int(p)
        count += 1
        x.check(is_prime(p) and p % 2 and p == int(p2) and a == int(a2), "Euler's criterion on %s: not a, p" % m[0])
        x.check(e == (p - 1) // 2, "Euler's criterion with exponent %d, not (%d − 1)/2 = %d" % (e, p, (p - 1) // 2))
        x.check(pow(a, e, p) == s % p, "Euler's power %d^%d is not %d modulo %d" % (a, e, s, p))
        wanted = 1 if verdict == "quadratic residue" else -1
        x.check(s == wanted, "Euler's power %d, yet the verdict says %s" % (s, verdict))
        if x.name in RULES:
            x.check(a == x.values["a"] and p == x.values["p"], "Euler's criterion on %d, %d, not the instance's a, p" % (a, p))
    if x.name in RULES:
        x.found("Euler's criterion", count)


def least_non_residue_rule(x):
    if "p" not in x.values:
        return
    count = 0
    for m in re.finditer(r"h = (\d+) is the least non-residue, by the same criterion: (?:([^;.]*?)[;,] )?(\d+)\^(\d+) ≡ −1" + MOD, x.text):
        h, before, h2, e, p = int(m[1]), m[2] or "", int(m[3]), int(m[4]), int(m[5])
        count += 1
        x.check(h == least_non_residue(p) == h2, "h = %d is not the least non-residue modulo %d" % (h, p))
        x.check(e == (p - 1) // 2, "the least non-residue tested with exponent %d, not (p − 1)/2" % e)
        for b, f in re.findall(r"(\d+)\^(\d+) ≡ 1", before):
            x.check(int(f) == (p - 1) // 2 and int(b) < h, "%s^%s ≡ 1 is not Euler's power of a smaller base" % (b, f))
        span = re.search(r"2 to (\d+) give 1", before)
        if span:
            x.check(int(span[1]) == h - 1, "'2 to %s give 1' where the bases before h = %d end at %d" % (span[1], h, h - 1))
    if x.values["a"] and pow(x.values["a"], (x.values["p"] - 1) // 2, x.values["p"]) == 1:
        x.found("least non-residue", count)


# --- Tonelli-Shanks ----------------------------------------------------------------

TRACE = re.compile(r"j=\s*(\d+)\s+z=\s*(\d+)\s+w=\s*(\d+)\s+v=\s*(\d+)")


def order_exponent(w, p):
    i = 0
    while w != 1:
        w = w * w % p
        i += 1
    return i


def tonelli(x):
    p, a = x.values["p"], x.values["a"]
    j0, q = odd_part(p - 1)
    split = re.search(r"Split: (\d+) − 1 = 2\^(\d+) · (\d+) with (\d+) odd", x.text)
    if pow(a, (p - 1) // 2, p) != 1:
        x.check(not TRACE.search(" ".join(b[0] for b in x.blocks)), "a trace line for a non-residue")
        return
    x.check(split and (int(split[1]), int(split[2]), int(split[3])) == (p, j0, q),
            "the split of p − 1 is not 2^%d · %d" % (j0, q))
    order = re.search(r"z = h\^q has order exactly 2\^j: \((\d+)\^(\d+)\)\^\(2\^(\d+)\) ≡ (\d+)\^(\d+) ≡ −1", x.text)
    if j0 > 1 or order:
        x.check(order and (int(order[2]), int(order[3]), int(order[5])) == (q, j0 - 1, (p - 1) // 2),
                "z's order stated with other exponents than q = %d, j − 1 = %d" % (q, j0 - 1))
    previous = None
    passes = stars = 0
    for line, text in x.blocks:
        m = TRACE.search(line)
        if not m:
            continue
        j, z, w, v = map(int, m.groups())
        s = re.search(r"\*\*\* (\d+)\^\(2\^(\d+)\) ≡ 1" + MOD + r", (\d+)\^\(2\^(\d+)\) ≡ −1", text)
        stars += 1
        x.check(s and (int(s[1]), int(s[2]), int(s[4]), int(s[5])) == (w, j - 1, z, j - 1),
                "line j=%d: *** states other powers than w^(2^(j−1)), z^(2^(j−1)) of its w=%d, z=%d" % (j, w, z))
        if previous is None:
            start = re.search(r"Start: z = h\^q, w = a\^q, v = a\^\(\(q\+1\)/2\): (\d+)\^(\d+) ≡ (\d+)" + MOD
                              + r", (\d+)\^(\d+) ≡ (\d+)" + MOD + r", (\d+)\^(\d+) ≡ (\d+)", text)
            g = start and [int(t) for t in start.groups()]
            x.check(g and (g[1], g[2], g[4], g[5], g[6], g[8], g[9], g[10]) == (q, z, a, q, w, a, (q + 1) // 2, v)
                    and g[0] == least_non_residue(p) and j == j0,
                    "the start is not z = h^%d, w = a^%d, v = a^%d as the first line shows" % (q, q, (q + 1) // 2))
        else:
            pj, pz, pw, pv = previous
            passes += 1
            i = order_exponent(pw, p)
            r = re.search(r"Pass: i = (\d+), as (\d+)\^\(2\^(\d+)\) ≡ −1" + MOD + r" and (\d+)\^\(2\^(\d+)\) ≡ 1" + MOD
                          + r"; b = (\d+)\^\(2\^\((\d+)−(\d+)−1\)\) ≡ (\d+)", text)
            if not r:
                x.check(False, "line j=%d: no pass stated" % j)
            else:
                ri, w1, e1, _, w2, e2, _, bz, bj, bi, b = map(int, r.groups())
                x.check(ri == i == j, "pass to j=%d: i = %d stated, the order of w = %d is 2^%d" % (j, ri, pw, i))
                x.check((w1, e1, w2, e2) == (pw, i - 1, pw, i), "pass to j=%d: the order of %d shown by other powers" % (j, pw))
                x.check((bz, bj, bi) == (pz, pj, i), "pass to j=%d: b from z=%d, j=%d, i=%d, not the line's" % (j, bz, bj, bi))
                x.check(b == pow(pz, 2 ** (pj - i - 1), p) and z == b * b % p and w == pw * z % p and v == pv * b % p,
                        "pass to j=%d: b, z, w, v do not follow" % j)
        previous = (j, z, w, v)
    x.found("Tonelli-Shanks trace", stars)


# --- exponent halving ------------------------------------------------------------

HALVING_LINE = re.compile(r"exp1=\s*(\d+)\s+exp2 =\s*(\d+)\s+(\d+)\^(\d+) \. (\d+)\^(\d+) = 1")


def halving(x):
    if "p" not in x.values:
        return
    p, a = x.values["p"], x.values["a"]
    lines = [(HALVING_LINE.search(line), text) for line, text in x.blocks if HALVING_LINE.search(line)]
    if not lines:
        x.check(pow(a, (p - 1) // 2, p) != 1, "a quadratic residue with no halving line")
        return
    h = least_non_residue(p)
    for m, _ in lines:
        e1, e2, a1, f1, h1, f2 = map(int, m.groups())
        x.check((a1, f1, h1, f2) == (a, e1, h, e2), "the line exp1=%d exp2=%d prints other powers" % (e1, e2))
    j0, q = odd_part(p - 1)
    first = int(lines[0][0][1])
    times = re.search(r"(\d+) − 1 = 2\^(\d+) · (\d+), so exp1 = (\d+) = 2\^(\d+) · (\d+) is halved (once|\d+ times), to the odd (\d+)", x.text)
    x.check(first == (p - 1) // 2 and int(lines[0][0][2]) == p - 1, "the first line's exponents are not (p − 1)/2, p − 1")
    x.check(times and tuple(1 if t == "once" else int(t.split()[0]) for t in times.groups()) == (p, j0, q, first, j0 - 1, q, j0 - 1, q),
            "the halving count is not %d, to %d" % (j0 - 1, q))
    x.check(len(lines) - 1 == j0 - 1, "%d halving lines for the %d halvings" % (len(lines) - 1, j0 - 1))
    for (pm, _), (m, text) in zip(lines, lines[1:]):
        pe1, pe2 = int(pm[1]), int(pm[2])
        e1, e2 = int(m[1]), int(m[2])
        r = re.search(r"Halving: (\d+)\^(\d+) · (\d+)\^(\d+) ≡ " + N + MOD + r"(?:, so exp2 gains (\d+): (\d+)\^(\d+) · (\d+)\^(\d+) ≡ 1)?", text)
        if not r:
            x.check(False, "line exp1=%d: no halving stated" % e1)
            continue
        ha, he1, hh, he2, sign = int(r[1]), int(r[2]), int(r[3]), int(r[4]), num(r[5])
        x.check((he1, he2) == (pe1 // 2, pe2 // 2) and he1 == e1, "line exp1=%d: the halving states %d, %d, not the halves of %d, %d"
                % (e1, he1, he2, pe1, pe2))
        x.check(sign % p == pow(ha, he1, p) * pow(hh, he2, p) % p, "line exp1=%d: the halved product is not %d" % (e1, sign))
        if sign == -1:
            gain, ge1, ge2 = r[7], r[9], r[11]
            x.check(gain and int(gain) == (p - 1) // 2 and int(ge1) == e1 and int(ge2) == e2 == he2 + (p - 1) // 2,
                    "line exp1=%d: exp2 gains other than (p − 1)/2 or the line's exp2" % e1)
        else:
            x.check(r[7] is None and e2 == he2, "line exp1=%d: no correction, yet exp2 is not the half" % e1)
        parity = re.search(r"(\d+) is (even|odd)", text[r.end():])
        x.check(parity and int(parity[1]) == e1 and (parity[2] == "odd") == (e1 % 2 == 1), "line exp1=%d: its parity misstated" % e1)
    last1, last2 = int(lines[-1][0][1]), int(lines[-1][0][2])
    root = re.search(r"r = a\^\(\(exp1\+1\)/2\) · h\^\(exp2/2\): (\d+)\^(\d+) · (\d+)\^(\d+) ≡ (\d+)", x.text)
    x.check(root and (int(root[2]), int(root[4])) == ((last1 + 1) // 2, last2 // 2), "the root's exponents are not those of the last line")
    x.check(root and int(root[5]) == pow(a, (last1 + 1) // 2, p) * pow(h, last2 // 2, p) % p, "the root is not a^((exp1+1)/2) · h^(exp2/2)")


def sieve(x):
    m = re.search(r"The sieve lists the (\d+) primes up to (\d+), 2 at index 0; from index (\d+) on, the first that is 1 modulo (\d+) "
                  r"is at index (\d+): (\d+) = (\d+) · (\d+) \+ 1", x.text)
    none = re.search(r"the last that is 1 modulo (\d+) is at index (\d+), before (\d+): (\d+) =", x.text)
    if none:
        modulus, index, start, p = (int(none[k]) for k in range(1, 5))
        primes = [n for n in range(2, 40001) if is_prime(n)]
        last = max(k for k in range(len(primes)) if primes[k] % modulus == 1)
        x.check(start == x.values["index"] and last == index < start and primes[index] == p,
                "the last prime ≡ 1 (mod %d) is at index %d" % (modulus, last))
    x.found("the sieve's prime", 1 if m or none else 0)
    if m:
        count, limit, start, modulus, index, p = (int(m[k]) for k in range(1, 7))
        primes = [n for n in range(2, limit + 1) if is_prime(n)]
        x.check(count == len(primes), "the sieve lists %d primes up to %d, not %d" % (len(primes), limit, count))
        x.check(start == x.values["index"], "from index %d, not the instance's %d" % (start, x.values["index"]))
        first = next((k for k in range(start, len(primes)) if primes[k] % modulus == 1), None)
        x.values["p"] = primes[first] if first is not None else 0
        x.check(first == index and primes[index] == p, "the first prime ≡ 1 (mod %d) from index %d is at %s"
                % (modulus, start, first))


# --- Hensel's lifting and the lifting modulo 2^k ----------------------------------

def hensel(x):
    n, p = x.values["n"], x.values["p"]
    roots = inverses = None
    steps = 0
    for line, text in x.blocks:
        if re.match(r"^ \*\*(\d+) (\d+)", line):
            c, d = map(int, re.match(r"^ \*\*(\d+) (\d+)", line).groups())
            inverses = (c, d)
            for b, ci in re.findall(r"2 · (\d+) · (\d+) ≡ 1" + r" \(mod %d\)" % p, text):
                x.check(int(ci) * 2 * int(b) % p == 1 and int(ci) in inverses, "%s is not an inverse of 2 · %s modulo %d" % (ci, b, p))
            x.check(2 * roots[0] * c % p == 1 and 2 * roots[1] * d % p == 1, "** %d %d: not the inverses of 2x modulo %d" % (c, d, p))
        elif re.match(r"^ \*(\d+) (\d+)", line):
            roots = tuple(map(int, re.match(r"^ \*(\d+) (\d+)", line).groups()))
        m = re.match(r"^ p\^(\d+) = (\d+)\s+(\d+) (\d+)", line)
        if not m:
            continue
        i, modulus, r1, r2 = map(int, m.groups())
        x.check(modulus == p ** i, "p^%d = %d" % (i, modulus))
        s = re.search(r"(\d+)\^(\d+) = (\d+): (\d+) − \((\d+)\^2 − (\d+)\) · (\d+) ≡ (\d+)" + MOD + r", (\d+) − \((\d+)\^2 − (\d+)\) · (\d+) ≡ (\d+)" + MOD, text)
        steps += 1
        if not s:
            x.check(False, "p^%d: no Hensel step stated" % i)
        else:
            g = list(map(int, s.groups()))
            x.check((g[0], g[1], g[2], g[8], g[14]) == (p, i, modulus, modulus, modulus), "p^%d: the step names another power of p" % i)
            for (old, old2, target, c, new), prev, inv, now in zip(((g[3], g[4], g[5], g[6], g[7]), (g[9], g[10], g[11], g[12], g[13])),
                                                                   roots, inverses, (r1, r2)):
                x.check(old == old2 == prev and target == n and c == inv and new == now == (old - (old * old - n) * c) % modulus,
                        "p^%d: the step from %d with %d to %d is not the lift of the root modulo p^%d" % (i, old, c, new, i - 1))
        roots = (r1, r2)
    x.found("Hensel step", steps)


def lift2(x):
    a = x.values["a"]
    steps = 0
    root = None
    for line, text in x.blocks:
        m = re.match(r"^ modulo 2\^(\d+) :\s+solutions : (\d+)", line)
        if not m:
            continue
        k, now = int(m[1]), int(m[2])
        lifted = re.search(r"Lift to 2\^(\d+): (\d+)\^2 ≡ " + N + r" \+ 2\^(\d+) \(mod 2\^(\d+)\), so (\d+) \+ 2\^(\d+) = (\d+)", text)
        kept = re.search(r"Lift to 2\^(\d+): (\d+) is a root modulo 2\^(\d+) already: kept", text)
        steps += 1
        old = root if root is not None else 1
        if lifted:
            g = [num(t) for t in lifted.groups()]
            x.check(g[0] == g[4] == k and g[3] == k - 1 and g[6] == k - 2, "lift to 2^%d: the step names the powers 2^%d, 2^%d" % (k, g[3], g[6]))
            x.check(g[1] == g[5] == old and g[2] == a and g[7] == now == old + 2 ** (k - 2) and (old * old - a) % 2 ** k == 2 ** (k - 1),
                    "lift to 2^%d: not the lift of %d" % (k, old))
        elif kept:
            x.check(int(kept[1]) == int(kept[3]) == k and int(kept[2]) == old == now and (old * old - a) % 2 ** k == 0,
                    "lift to 2^%d: %s kept though not a root" % (k, kept[2]))
        else:
            x.check(False, "modulo 2^%d: no lift stated" % k)
        root = now
    x.found("lift modulo 2^k", steps)


# --- Jacobi's reduction -----------------------------------------------------------

def jacobi_rules(x):
    count = 0
    for m in re.finditer(r"(\d+) = 2 · (\d+) and (\d+) ≡ (\d+) \(mod 8\): \((\d+)/(\d+)\) = \(2/(\d+)\) · \((\d+)/(\d+)\) with \(2/(\d+)\) = " + N, x.text):
        g = [num(t) for t in m.groups()]
        count += 1
        x.check(g[0] == 2 * g[1] and g[3] == g[2] % 8 and g[10] == (1 if g[2] % 8 in (1, 7) else -1),
                "%s: (2/b) not by b mod 8" % m[0])
    for m in re.finditer(r"(\d+) ≡ (\d+) \(mod 4\) and (\d+) ≡ (\d+) \(mod 4\): \((\d+)/(\d+)\) = (−?)\((\d+)/(\d+)\)", x.text):
        g = m.groups()
        b, r, c, s = int(g[0]), int(g[1]), int(g[2]), int(g[3])
        count += 1
        x.check(r == b % 4 and s == c % 4 and (g[6] == "−") == (r == 3 and s == 3), "%s: reciprocity's sign not by the residues mod 4" % m[0])
    for m in re.finditer(r"By the rule of 2: (\d+) ≡ (\d+) \(mod 8\), so \(2/(\d+)\) = " + N, x.text):
        b, r, b2, s = int(m[1]), int(m[2]), int(m[3]), num(m[4])
        count += 1
        x.check(r == b % 8 and b == b2 and s == (1 if r in (1, 7) else -1), "%s: (2/b) not by b mod 8" % m[0])
    for line, text in x.blocks:
        pair = re.match(r"^\s*(-?1) \((\d+) (\d+)\)", line)
        step = re.search(r"(\d+) = (\d+) · (\d+) \+ (\d+): \((\d+)/(\d+)\) = \((\d+)/(\d+)\), so \((−?\d+)/(\d+)\) = (−?)\((\d+)/(\d+)\)", text)
        if not pair or not step:
            continue
        y, q, d, r, y2, d2, r2, d3, _, _, sign, r3, d4 = step.groups()
        count += 1
        x.check(int(y) == int(q) * int(d) + int(r) and int(r) < int(d) and (y, d, r, d) == (y2, d2, r2, d3)
                and (r3, d4) == (pair[2], pair[3]) and (sign == "−") == (pair[1] == "-1"),
                "line '%s': the reduction does not give its sign and pair" % line.strip())
    a, b = x.values["a"], x.values["b"]
    final = re.search(r"\((-?\d+)/(\d+)\) : (-?\d+)", " ".join(l for l, _ in x.blocks))
    x.check(final and int(final[3]) == jacobi(a, b), "the symbol printed is not (a/b)")
    if a % b not in (0, 1):
        x.found("Jacobi's rules", count)


# --- counts, orders and indices in prose ------------------------------------------

def search_counts(x):
    a, m = x.values["a"], x.values["m"]
    c = re.search(r"or after the (\d+) candidates", x.text)
    x.check(c and int(c[1]) == m - 1, "the candidates are 1 … %d: not %s" % (m - 1, c and c[1]))
    first = next((r for r in range(1, m) if r * r % m == a % m), None)
    f = re.search(r"The first square that leaves (\d+) modulo (\d+) is that of (\d+)", x.text)
    if first is None:
        x.check(f is None, "a first square named where none leaves a")
        return
    x.check(f and (int(f[1]), int(f[2]), int(f[3])) == (a, m, first), "the first square is that of %d" % first)
    smaller = re.search(r"The smaller candidates leave other remainders: (.*?)\.(?: |$)", x.text)
    many = re.search(r"The (\d+) smaller candidates leave other remainders", x.text)
    if many:
        x.check(int(many[1]) == first - 1, "%s smaller candidates before %d" % (many[1], first))
    elif first > 1:
        tried = [int(t) for t in re.findall(r"(\d+)\^2 ≡", smaller[1])] if smaller else []
        x.check(tried == list(range(1, min(first, 4))) or tried == list(range(1, first)), "the smaller candidates named: %s" % tried)


def residues_133_counts(x):
    n = x.values["n"]
    units = [j for j in range(1, n) if math.gcd(j, n) == 1]
    residues = sorted({u * u % n for u in units})
    lines = [l.split() for l, _ in x.blocks]
    count = 0
    for m in re.finditer(r"φ\((\d+)\) = (\d+)", x.text):
        x.check(int(m[2]) == len(units), "φ(%s) = %s, there are %d units" % (m[1], m[2], len(units)))
    for m in re.finditer(r"The (\d+) squares of the units", x.text):
        x.check(int(m[1]) == len(units), "%s squares of the units, there are %d units" % (m[1], len(units)))
    for m in re.finditer(r"(\d+) residues, a quarter of the units", x.text):
        x.check(int(m[1]) == len(residues), "%s residues, there are %d" % (m[1], len(residues)))
    for (line, text), words in zip(x.blocks, lines):
        again = re.search(r"Residues number (\d+) to (\d+) again, (\d+) to (\d+)", text)
        squared = re.search(r"Residues number (\d+) to (\d+) squared modulo (\d+)", text)
        if again:
            i, j, lo, hi = map(int, again.groups())
            count += 1
            x.check(residues[i - 1] == lo and residues[j - 1] == hi and [int(w) for w in words] == residues[i - 1:j],
                    "row '%s…': residues number %d to %d are not the line's" % (line[:30], i, j))
        if squared:
            i, j = int(squared[1]), int(squared[2])
            count += 1
            x.check([int(w) for w in words] == [r * r % n for r in residues[i - 1:j]],
                    "row '%s…': not the squares of residues number %d to %d" % (line[:30], i, j))
    first = re.search(r"on two lines when there are more than (\d+) \(the first (\d+), then the others\)", x.text)
    x.check(first and first[1] == first[2], "the first row's length not stated")
    x.found("the residue table's rows", count)


def census_counts(x):
    limit = x.values["limit"]
    count = 0
    composites = 0
    last = 1
    for (line, text), (line2, text2) in zip(x.blocks, x.blocks[1:]):
        m = re.match(r"^\s*N=\s*(\d+)", line)
        if not m:
            continue
        n = int(m[1])
        count += 1
        composites += 1
        e = re.search(r"Euler's power i\^(\d+) mod (\d+), as (\d+) − 1 = 2 · (\d+)", text)
        x.check(e and int(e[1]) == int(e[4]) == (n - 1) // 2 and int(e[2]) == int(e[3]) == n,
                "N = %d: Euler's power with exponent %s, not (N − 1)/2" % (n, e and e[1]))
        skipped = re.search(r"skipped primes?: ([\d, ]+)", text)
        primes = [q for q in range(last + 1, n) if q % 2 and is_prime(q)]
        x.check((skipped and [int(t) for t in skipped[1].split(", ")]) == primes or (not skipped and not primes),
                "N = %d: the primes skipped are %s" % (n, primes))
        last = n
        e2 = (n - 1) // 2
        phi = sum(1 for i in range(1, n + 1) if math.gcd(i, n) == 1)
        agree = [i for i in range(2, n) if math.gcd(i, n) == 1 and pow(i, e2, n) == jacobi(i, n) % n]
        shared = [i for i in range(2, n) if math.gcd(i, n) > 1]
        shared_counted = [i for i in shared if pow(i, e2, n) == 0]
        differ = next(i for i in range(2, n) if pow(i, e2, n) != jacobi(i, n) % n)
        f = re.search(r"φ\((\d+)\) = 2 · (\d+)", text2)
        x.check(f and int(f[1]) == n and int(f[2]) * 2 == phi, "N = %d: φ(N)/2 is %d" % (n, phi // 2))
        c = re.search(r"Counted (\d+)(?: = (\d+) \+ (\d+))?: (\d+) agreeing units?, (none|\d+) of the (\d+) bases? sharing a factor", text2)
        total = len(agree) + len(shared_counted)
        x.check(c and int(c[1]) == total and int(c[4]) == len(agree) and int(c[6]) == len(shared)
                and (0 if c[5] == "none" else int(c[5])) == len(shared_counted),
                "N = %d: counted %d = %d agreeing + %d of %d sharing a factor" % (n, total, len(agree), len(shared_counted), len(shared)))
        half = phi // 2
        counted = re.search(r"\*\*\*\* (\d+) cas d'egalite  phi/2 = (\d+)(.*?)rapport=([\d.]+)", line2)
        x.check(counted and (int(counted[1]), int(counted[2])) == (total, half) and float(counted[4]) == round(total / half, 3)
                and ("*** EGALITE ***" in counted[3]) == (total == half) and ("*" * 27 in counted[3]) == (total > half),
                "N = %d: the line is not the count %d over φ(N)/2 = %d with its mark" % (n, total, half))
        verdict = ("%d reaches %d: *** EGALITE ***; ratio 1." % (total, half) if total == half else
                   "%d is below %d: no mark; ratio %d over %d." % (total, half, total, half) if total < half else
                   "%d is above %d" % (total, half))
        x.check(verdict in text2, "N = %d: the mark not explained as '%s'" % (n, verdict))
        d = re.search(r"First to differ: (\d+), \((\d+)/(\d+)\) = " + N + r" but (\d+)\^(\d+) ≡", text2)
        x.check(d and int(d[1]) == differ and int(d[6]) == e2, "N = %d: the first base to differ is %d" % (n, differ))
    total = re.search(r"(\d+) odd composites? (?:was|were) examined; with the (\d+) odd primes?, (\d+) \+ (\d+) = (\d+) odd N from 3 to (\d+)", x.text)
    odd = [k for k in range(3, limit) if k % 2]
    primes = [k for k in odd if is_prime(k)]
    x.check(total and (int(total[1]), int(total[2]), int(total[5]), int(total[6])) == (composites, len(primes), len(odd), odd[-1]),
            "the closing count is not %d composites, %d primes" % (composites, len(primes)))
    x.found("census block", count)


def primes_17_counts(x):
    a, limit = x.values["a"], x.values["limit"]
    odd = [q for q in range(3, limit + 1) if is_prime(q)]
    listed = [q for q in odd if a % q and pow(a, (q - 1) // 2, q) == 1]
    dividing = [q for q in odd if a % q == 0]
    for m in re.finditer(r"(\d+)\^(\d+) ≡ (\d+)" + MOD, x.text):
        if int(m[1]) == a:
            x.check(int(m[2]) == (int(m[4]) - 1) // 2, "%s: Euler's power with another exponent than (p − 1)/2" % m[0])
    shown = re.search(r"est un carré pour p =([\d ]*)", " ".join(line for line, _ in x.blocks))
    x.check(shown and [int(t) for t in shown[1].split()] == listed, "the primes listed are not %s" % listed)
    for m in re.finditer(r"(\d+)\^(\d+) ≡ (\d+) \(mod (\d+)\) (lists|leaves) (\d+)", x.text):
        q = int(m[4])
        x.check(int(m[6]) == q and (m[5] == "lists") == (q in listed), "%s: not what the list does with %d" % (m[0], q))
    c = re.search(r"Of the (\d+) odd primes up to (\d+), (\d+) = (\d+) \+ (\d+) \+ (\d+)", x.text)
    if odd:
        x.check(c and tuple(map(int, c.groups())) == (len(odd), limit, len(odd), len(listed), len(odd) - len(listed) - len(dividing), len(dividing)),
                "the counts of odd primes up to %d are %d = %d + %d + %d" % (limit, len(odd), len(listed), len(odd) - len(listed) - len(dividing), len(dividing)))


def trial_division_counts(x):
    count = 0
    previous = None
    for line, text in x.blocks:
        m = re.match(r"^\s*(\d+)\s+:\s+\((\d+)\)\s+(?:\*\*\* diviseur = (\d+)|\* \d+ est un nombre premier)", line)
        if not m:
            continue
        n, total = int(m[1]), int(m[2])
        s = math.isqrt(n)
        count += 1
        candidates = [q for q in range(7, s + 1) if is_prime(q) and any(y * y % q == 15 % q for y in range(q))]
        x.check(total == len(candidates), "n = %d: %d candidates, not %d" % (n, len(candidates), total))
        r = re.search(r"s = (\d+), as (\d+) − (\d+)\^2 = (\d+) and (\d+)\^2 − (\d+) = (\d+)", text)
        x.check(r and int(r[1]) == int(r[3]) == s and int(r[5]) == s + 1, "n = %d: s is %d" % (n, s))
        divisor = next((q for q in candidates if n % q == 0), None)
        if divisor is not None:
            index = candidates.index(divisor) + 1
            first = re.search(r"the first of the (\d+) candidates, (\d+), divides", text) or re.search(r"the (one) candidate, (\d+), divides", text)
            other = re.search(r"candidate (\d+) of (\d+), (\d+), divides first", text)
            x.check((first and index == 1 and first[1] != "one" and (int(first[1]), int(first[2])) == (total, divisor))
                    or (first and first[1] == "one" and total == 1 and int(first[2]) == divisor)
                    or (other and (int(other[1]), int(other[2]), int(other[3])) == (index, total, divisor)),
                    "n = %d: %d is candidate %d of %d" % (n, divisor, index, total))
        else:
            none = re.search(r"none of the (\d+) candidates divides", text)
            x.check(((none and int(none[1]) == total) or (total == 1 and "the one candidate does not divide" in text)
                     or (total == 0 and "no candidate is at most %d:" % s in text)) and m[3] is None, "n = %d: no candidate divides" % n)
        start = previous + 2 if previous else x.values["first"] + (1 - x.values["first"] % 2)
        skipped = [k for k in range(start, n, 2)]
        b = re.search(r"Before it, (\d+) odd n skipped", text)
        x.check((b and int(b[1]) == len(skipped)) or (not b and not skipped), "n = %d: %d odd n skipped before it" % (n, len(skipped)))
        previous = n
    if any(line.strip() for line, _ in x.blocks):
        x.found("trial division line", count)


def sqrt_mod_steps(x):
    """Modulo each prime power of n: Euler's power for Legendre's symbol, the
    root c^((p+1)/4), Tonelli-Shanks passes, Hensel steps."""
    prime = c = None
    roots = previous = None
    count = 0
    for line, text in x.blocks:
        head = re.match(r"^ Modulo (\d+)(?:\^(\d+))?(?: = (\d+))? : a = (\d+)", line)
        if head:
            prime, c = int(head[1]), int(head[4])
            roots = previous = None
            continue
        reduced = re.match(r"^\s*a = [^:]+ : x = [^,]+, y\^2 = (\d+) modulo", line)
        if reduced:  # an even power of p taken out of a: y^2 ≡ c' instead
            c = int(reduced[1])
        m = re.search(r"(?:^|: )(?:\d+ ≡ \d+ \(mod \d+\), )?(\d+)\^(\d+) ≡ " + N + MOD + r", \((\d+)/(\d+)\) = " + N
                      + r": a (quadratic residue|non-residue)", text)
        if m:
            count += 1
            base, e, s, p = int(m[1]), int(m[2]), num(m[3]), int(m[4])
            x.check(p == prime == int(m[6]) and base == int(m[5]) and e == (p - 1) // 2 and num(m[7]) == s
                    and pow(base, e, p) == s % p and (s == 1) == (m[8] == "quadratic residue"),
                    "%s: not Euler's power (p − 1)/2 with its verdict" % m[0])
        m = re.match(r"^\s*(\d+) = 3 mod 4 : [xy] = (\d+)\^\(\((\d+)\+1\)/4\) = (\d+)", line)
        if m:
            count += 1
            p, base, p2, root = map(int, m.groups())
            x.check(p == p2 == prime and p % 4 == 3 and root == pow(base, (p + 1) // 4, p), "%s: not c^((p+1)/4)" % line.strip())
        m = re.match(r"^\s*Tonelli-Shanks : h = (\d+)\s+j= (\d+) q= (\d+)", line)
        if m:
            count += 1
            h, j, q = map(int, m.groups())
            x.check(2 ** j * q + 1 == prime and q % 2 == 1 and pow(h, (prime - 1) // 2, prime) == prime - 1,
                    "%s: not p − 1 = 2^j · q with h a non-residue" % line.strip())
        t = TRACE.search(line)
        if t:
            j, z, w, v = map(int, t.groups())
            r = re.search(r"w had order 2\^(\d+); (?:v gains )?b = z\^\(2\^\((\d+)−(\d+)−1\)\) ≡ (\d+)", text)
            if previous and r:
                count += 1
                pj, pz, pw, pv = previous
                i, rj, ri, b = map(int, r.groups())
                x.check(i == ri == j == order_exponent(pw, prime) and rj == pj and b == pow(pz, 2 ** (pj - i - 1), prime),
                        "pass to j=%d: the order of w = %d is 2^%d, b from z = %d" % (j, pw, order_exponent(pw, prime), pz))
            elif previous:
                x.check(False, "line j=%d: no pass stated" % j)
            previous = (j, z, w, v)
        m = re.match(r"^\s*modulo (\d+) : [xy] = ([\d ]+)$", line.rstrip())
        if m and int(m[1]) == prime:
            roots = [int(t) for t in m[2].split()]
        m = re.match(r"^\s*modulo 2\^(\d+) : [xy] = (\d+) (\d+) (\d+) (\d+)$", line.rstrip())
        if m and prime == 2:
            count += 1
            i, four = int(m[1]), sorted(int(t) for t in m.groups()[1:])
            r, half = four[0], 2 ** (int(m[1]) - 1)
            x.check(four == sorted({r, half - r, half + r, 2 * half - r}) and all((y * y - c) % 2 ** i == 0 for y in four),
                    "%s: not the four roots x, 2^(i−1) ± x, 2^i − x of %d" % (line.strip(), c))
        m = re.match(r"^\s*Hensel modulo (\d+)\^(\d+) : [xy] = ([\d ]+)$", line.rstrip())
        if m:
            p, i, now = int(m[1]), int(m[2]), [int(t) for t in m[3].split()]
            modulus = p ** i
            steps = re.findall(r"(\d+) − \((\d+)\^2 − (\d+)\) · (\d+) ≡ (\d+) \(mod (\d+)\)", text)
            count += 1
            x.check(p == prime and len(steps) == len(now) == len(roots or []), "Hensel modulo %d^%d: %d steps" % (p, i, len(steps)))
            for (r0, r1, target, d, y, mod), old, new in zip(steps, roots or [], now):
                r0, r1, target, d, y, mod = map(int, (r0, r1, target, d, y, mod))
                x.check(r0 == r1 == old and target == c and mod == modulus and 2 * old * d % p == 1 and y == new
                        and y == (old - (old * old - c) * d) % modulus,
                        "Hensel modulo %d^%d: the step from %d with %d is not the lift modulo p^i" % (p, i, r0, d))
            roots = now
    x.found("a step modulo a prime power", count)


RULES = {
    "sqrt_mod": [sqrt_mod_steps],
    "sqrt_tonelli": [euler_verdict, least_non_residue_rule, tonelli],
    "sqrt_halving_small": [euler_verdict, least_non_residue_rule, halving],
    "sqrt_halving_sieved": [sieve, euler_verdict, least_non_residue_rule, halving],
    "sqrt_halving_large": [euler_verdict, least_non_residue_rule, halving],
    "hensel_pow7": [hensel],
    "sqrt_pow2": [lift2],
    "jacobi_trace": [jacobi_rules],
    "sqrt_search": [search_counts],
    "residues_133": [residues_133_counts],
    "euler_jacobi_census": [census_counts],
    "primes_17_square": [primes_17_counts],
    "qr_trial_division": [trial_division_counts],
}

# Rules that read every number they check from their own sentence.
GENERIC = [euler_verdict]


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    arguments = sys.argv[1:]
    transcript = None
    if arguments[0] == "--transcript":
        with open(arguments[1], encoding="utf-8") as f:
            transcript = f.read()
        arguments = arguments[2:]
    program, arguments = arguments[0], arguments[1:]
    try:
        x = Instance(program, arguments, transcript)
    except (OSError, subprocess.TimeoutExpired, catalogue.Malformed) as problem:
        print("%s: %s" % (program, problem), file=sys.stderr)
        return 2
    # A program not listed yet gets the rules whose sentences name their own
    # numbers; its own steps want an entry in RULES.
    for rule in RULES.get(x.name, GENERIC):
        rule(x)
    for failure in x.failures:
        print("FAIL %s %s: %s" % (x.name, " ".join(arguments) or "(default)", failure))
    print("%s %s: %d steps checked against their rules, %d wrong"
          % (x.name, " ".join(arguments) or "(default)", x.checked, len(x.failures)))
    return 1 if x.failures else 0


if __name__ == "__main__":
    sys.exit(main())
