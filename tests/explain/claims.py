#!/usr/bin/python3
"""The claims of an explained transcript, checked by PARI/GP.

    claims.py [--list] [--gp GP] [--timeout SECONDS] PROGRAM TRANSCRIPT

TRANSCRIPT is the output of PROGRAM run with --explain (UTF-8, "-" for
standard input). Only its explanation lines are read: those that begin with
the prefix that PROGRAM --parameters gives on its explanation line ("    ▸ "),
dimmed or not (ESC[2m ... ESC[0m). An explanation longer than a line goes on
over the next lines: a line continues the one before when that one could not
take the next line's first word within WIDTH characters, prefix included, and
an explanation's lines are read joined, blank-separated, so that a claim may
be broken across them. A claim is written in one of these
forms, where A, B, M, a, n, k are integer expressions of digits, +, − (U+2212),
· (U+00B7), ×, ^ and parentheses:

    A ≡ B (mod M)      A = B      (a/n) = 1, −1 or 0      φ(n) = k

and the binomial coefficient C(n, k) may stand inside an expression.

A chain such as "A = B = C" or "A = B ≡ C (mod M)" is one claim per link: "="
is an equality of numbers, "≡" a congruence modulo the chain's (mod M). A
symbol (a/n) is Jacobi's, so n must be odd and positive; symbols and φ(n) may
also stand inside an expression, and parenthesised factors may be written
side by side: (2/127)(5/127) = (+1)(−1).

Each side of a relation is the maximal run of expression characters next to
it. A side that runs into a letter (v^2 = a·w, p − 1 = 2^j · q, x2 = 4) belongs
to a formula in letters and is not a claim; the other links of its chain still
are. A run of numbers that uses a character outside the notation ("-", "*",
"/" outside a symbol), a congruence without its (mod M), or a (mod M) without
a congruence is reported as not in the notation: a claim that cannot be read
cannot be checked either.

Every claim goes to one gp process. The checker prints each false claim and
each unreadable one with its line, then the count of claims. Exit status: 0
when every claim holds, 1 when one is false or unreadable, 2 when gp cannot
check them (missing, failed or out of time) or the transcript cannot be read.
"""

import argparse
import os
import re
import subprocess
import sys
from dataclasses import dataclass, field

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import catalogue  # noqa: E402

# The longest explanation line, in characters, prefix included.
WIDTH = 100
ESCAPE = re.compile(r"\x1b\[[0-9;]*m")

MINUS = "\u2212"
DOT = "\u00b7"
TIMES = "\u00d7"
CONGRUENT = "\u2261"
PHI_LETTER = "\u03c6"

# The characters of an expression inside a symbol or a totient, without parentheses.
INNER = "[0-9+\u2212\u00b7\u00d7^ *-]+"
SYMBOL = re.compile(r"\((" + INNER + r")/(" + INNER + r")\)")
TOTIENT = re.compile(PHI_LETTER + r"\((" + INNER + r")\)")
BINOMIAL = re.compile(r"(?<![A-Za-z])C\((" + INNER + r"), (" + INNER + r")\)")
MODULO = re.compile(r"\(mod ")

OPERATORS = {"+": "+", MINUS: "-", DOT: "*", TIMES: "*", "^": "^"}
# Characters of a run of numbers that the notation does not allow.
FOREIGN = {"-": "ASCII '-' (write \u2212, U+2212)", "*": "'*' (write \u00b7, U+00B7)",
           "/": "'/' outside a symbol (a/n)"}


@dataclass
class Token:
    kind: str  # num, op, foreign, lp, rp, rel, symbol, totient, mod, space
    text: str
    start: int
    end: int
    inner: tuple = ()


@dataclass
class Claim:
    line: int
    text: str  # as written, "(mod M)" included
    relation: str  # "=" or "≡"
    left: str  # gp expressions
    right: str
    modulus: str = ""


@dataclass
class Unreadable:
    line: int
    text: str
    reason: str


@dataclass
class Report:
    claims: list = field(default_factory=list)
    unreadable: list = field(default_factory=list)
    skipped: list = field(default_factory=list)  # (line, text): relations with a side in letters
    false: list = field(default_factory=list)  # (claim, detail)


class NotInNotation(Exception):
    pass


def tokenize(text):
    """The tokens of an explanation line, and None for each other character."""
    tokens = []
    i = 0
    while i < len(text):
        c = text[i]
        match = None
        for kind, pattern in (("symbol", SYMBOL), ("totient", TOTIENT), ("binomial", BINOMIAL), ("mod", MODULO)):
            match = pattern.match(text, i)
            if match:
                tokens.append(Token(kind, match.group(0), i, match.end(), match.groups()))
                i = match.end()
                break
        if match:
            continue
        if c.isdigit() and c.isascii():
            j = i
            while j < len(text) and text[j].isdigit() and text[j].isascii():
                j += 1
            tokens.append(Token("num", text[i:j], i, j))
            i = j
            continue
        kind = None
        if c in OPERATORS:
            kind = "op"
        elif c in FOREIGN:
            kind = "foreign"
        elif c == "(":
            kind = "lp"
        elif c == ")":
            kind = "rp"
        elif c in ("=", CONGRUENT):
            kind = "rel"
        elif c == " ":
            kind = "space"
        tokens.append(Token(kind, c, i, i + 1) if kind else None)
        i += 1
    return tokens


class Parser:
    """An expression of the notation, translated into gp with every operation parenthesised."""

    def __init__(self, tokens, modulus=None):
        self.tokens = [t for t in tokens if t.kind != "space"]
        self.at = 0
        # In a congruence modulo M, a power b^e is Mod(b, M)^e: gp computes it
        # modulo M, as it must for the exponents of large numbers; the
        # exponent itself stays an integer.
        self.modulus = modulus
        # Whether the last primary read ends with a parenthesis, so that a
        # factor may follow it side by side.
        self.closed = False

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else None

    def take(self):
        token = self.peek()
        self.at += 1
        return token

    def expression(self):
        value = self.term()
        while self.peek() and self.peek().kind == "op" and self.peek().text in ("+", MINUS):
            op = OPERATORS[self.take().text]
            value = "(%s %s %s)" % (value, op, self.term())
        return value

    def term(self):
        value = self.unary()
        while True:
            token = self.peek()
            if token and token.kind == "op" and token.text in (DOT, TIMES):
                self.take()
                value = "(%s * %s)" % (value, self.unary())
            elif token and token.kind in ("lp", "symbol", "totient", "binomial") and self.closed:
                # Factors side by side, each closed by a parenthesis: (2/127)(5/127), (+1)(−1).
                value = "(%s * %s)" % (value, self.unary())
            else:
                return value

    def unary(self):
        token = self.peek()
        if token and token.kind == "op" and token.text in ("+", MINUS):
            self.take()
            operand = self.unary()
            return "(-%s)" % operand if token.text == MINUS else operand
        return self.power()

    def power(self):
        base = self.primary()
        token = self.peek()
        if token and token.kind == "op" and token.text == "^":
            self.take()
            modulus, self.modulus = self.modulus, None
            exponent = self.unary()
            self.modulus = modulus
            if modulus is not None:
                return "(Mod(%s, %s)^%s)" % (base, modulus, exponent)
            return "(%s^%s)" % (base, exponent)
        return base

    def primary(self):
        token = self.take()
        self.closed = False
        if token is None:
            raise NotInNotation("an expression ends too early")
        if token.kind == "num":
            return token.text
        if token.kind == "lp":
            value = self.expression()
            closing = self.take()
            if closing is not None and closing.kind == "foreign":
                raise NotInNotation(FOREIGN[closing.text])
            if closing is None or closing.kind != "rp":
                raise NotInNotation("a parenthesis is not closed")
            self.closed = True
            return "(%s)" % value
        if token.kind == "symbol":
            self.closed = True
            return "jacobi(%s, %s)" % (inner(token.inner[0]), inner(token.inner[1]))
        if token.kind == "totient":
            self.closed = True
            return "totient(%s)" % inner(token.inner[0])
        if token.kind == "binomial":
            self.closed = True
            return "binomial(%s, %s)" % (inner(token.inner[0]), inner(token.inner[1]))
        if token.kind == "foreign":
            raise NotInNotation(FOREIGN[token.text])
        raise NotInNotation("'%s' cannot stand there" % token.text)


def translate(tokens, modulus=None):
    parser = Parser(tokens, modulus)
    value = parser.expression()
    rest = parser.peek()
    if rest is not None:
        if rest.kind == "foreign":
            raise NotInNotation(FOREIGN[rest.text])
        raise NotInNotation("'%s' cannot follow an expression" % rest.text)
    return value


def inner(text):
    tokens = tokenize(text)
    if any(t is None for t in tokens):
        raise NotInNotation("'%s' is not an expression" % text)
    return translate(tokens)


def is_word(c):
    return c != "" and (c.isalnum() or c in "_'\u2019")


INFIX_MOD_BEFORE = re.compile(r"(?<![(\w])mod\s*$")
INFIX_MOD_AFTER = re.compile(r"^\s*mod\b")


def touches_left(line, start):
    """Whether the character before start joins it to a word or a decimal number."""
    if start == 0:
        return False
    before = line[start - 1]
    if is_word(before):
        return True
    return before in ".," and start >= 2 and line[start - 2].isdigit()


def touches_right(line, end):
    if end >= len(line):
        return False
    after = line[end]
    if is_word(after):
        return True
    return after in ".," and end + 1 < len(line) and line[end + 1].isdigit()


def balance_ok(tokens):
    depth = 0
    for t in tokens:
        depth += (t.kind == "lp") - (t.kind == "rp")
        if depth < 0:
            return False
    return depth == 0


def strip_spaces(tokens):
    while tokens and tokens[0].kind == "space":
        tokens = tokens[1:]
    while tokens and tokens[-1].kind == "space":
        tokens = tokens[:-1]
    return tokens


def depth_of(tokens):
    return sum((t.kind == "lp") - (t.kind == "rp") for t in tokens)


def char_before(line, start):
    """The last character before start that is not a blank, or ""."""
    text = line[:start].rstrip(" ")
    return text[-1] if text else ""


def char_after(line, end):
    text = line[end:].lstrip(" ")
    return text[0] if text else ""


def first_side(tokens, line):
    """The first term of a chain without the prose before it; None when it ends a formula in letters."""
    closes = False
    while True:
        tokens = strip_spaces(tokens)
        if tokens and (tokens[0].kind == "rp" or (tokens[0].kind == "lp" and depth_of(tokens) > 0)):
            closes = closes or tokens[0].kind == "rp"
            tokens = tokens[1:]
            continue
        # Marks standing apart, as "*** 12^2 ≡ 1 (mod 13)" quoting a transcript;
        # one such character after a letter is an operator: "p - 1 = 12" is a formula.
        group = 0
        while group < len(tokens) and tokens[group].kind == "foreign":
            group += 1
        if group and (group == len(tokens) or tokens[group].kind == "space"):
            if group == 1 and (is_word(char_before(line, tokens[0].start)) or
                               char_before(line, tokens[0].start) == ")"):
                return None
            tokens = tokens[group:]
            continue
        break
    if not tokens or touches_left(line, tokens[0].start) or not balance_ok(tokens):
        return None
    head = tokens[0]
    if head.kind in ("op", "foreign"):
        # A sign written against its number starts a claim (−1 = ...); any
        # other operator continues a formula (p − 1 = ..., φ(N)/2 = ...).
        signed = (head.text in ("+", MINUS, "-") and len(tokens) > 1 and tokens[1].kind != "space"
                  and not closes)
        if not signed:
            return None
    return tokens


def last_side(tokens, line):
    """The last term of a chain without the prose after it; None when it begins a formula in letters."""
    while True:
        tokens = strip_spaces(tokens)
        if tokens and (tokens[-1].kind == "lp" or (tokens[-1].kind == "rp" and depth_of(tokens) < 0)):
            tokens = tokens[:-1]
            continue
        group = 0
        while group < len(tokens) and tokens[-1 - group].kind == "foreign":
            group += 1
        if group and (group == len(tokens) or tokens[-1 - group].kind == "space"):
            if group == 1 and (is_word(char_after(line, tokens[-1].end)) or char_after(line, tokens[-1].end) == "("):
                return None
            tokens = tokens[:-group]
            continue
        break
    if not tokens or touches_right(line, tokens[-1].end) or not balance_ok(tokens):
        return None
    if tokens[-1].kind in ("op", "foreign"):
        return None
    return tokens


def split_modulus(tokens, line):
    """The last term of a chain as (term, modulus): the modulus is None without "(mod",
    and "letters" when it is written in letters, as in (mod p)."""
    marks = [k for k, t in enumerate(tokens) if t.kind == "mod"]
    if not marks:
        return tokens, None
    if len(marks) > 1:
        raise NotInNotation("two (mod M) in one chain")
    k = marks[0]
    term, rest = tokens[:k], tokens[k + 1:]
    depth = 0
    for e, t in enumerate(rest):
        depth += (t.kind == "lp") - (t.kind == "rp")
        if depth < 0:
            modulus, after = strip_spaces(rest[:e]), rest[e + 1:]
            if any(a.kind not in ("space", "rp", "foreign") for a in after):
                raise NotInNotation("the chain goes on after its (mod M)")
            if not modulus:
                raise NotInNotation("(mod) without a modulus")
            return term, modulus
    end = rest[-1].end if rest else tokens[k].end
    if touches_right(line, end):
        return term, "letters"
    raise NotInNotation("(mod M) is not closed")


def chains(tokens):
    """The maximal runs of tokens that hold a relation."""
    run = []
    for t in tokens + [None]:
        if t is None:
            if any(r.kind == "rel" for r in run):
                yield run
            run = []
        else:
            run.append(t)


def extract(number, line, skipped=None):
    """The claims of one explanation line (its text without the prefix), and the unreadable runs;
    each relation that is no claim, with a side in letters, is added to skipped."""
    claims, unreadable = [], []
    for run in chains(tokenize(line)):
        terms, relations, current = [], [], []
        for t in run:
            if t.kind == "rel":
                terms.append(current)
                relations.append(t.text)
                current = []
            else:
                current.append(t)
        terms.append(current)
        try:
            if any(t.kind == "mod" for term in terms[:-1] for t in term):
                raise NotInNotation("(mod M) stands before the end of its chain")
            last, modulus = split_modulus(terms[-1], line)
            sides = [first_side(terms[0], line)] + terms[1:-1] + [last_side(last, line)]
            links = [k for k, relation in enumerate(relations)
                     if sides[k] is not None and sides[k + 1] is not None
                     and not (relation == CONGRUENT and modulus == "letters")]
            if skipped is not None and len(links) < len(relations):
                skipped.append((number, text_of(line, run)))
            if not links:
                continue
            if ((links[0] == 0 and INFIX_MOD_BEFORE.search(line[:sides[0][0].start])) or
                    (links[-1] == len(relations) - 1 and INFIX_MOD_AFTER.match(line[sides[-1][-1].end:]))):
                raise NotInNotation("'mod' between numbers: write A \u2261 B (mod M)")
            # Only the sides of a claim need to be read: "3/3 = 1.000" is none.
            gp_sides = {k: translate(sides[k]) for link in links for k in (link, link + 1)}
            if modulus is not None and CONGRUENT not in relations:
                raise NotInNotation("(mod M) without a congruence \u2261")
            congruences = [k for k in links if relations[k] == CONGRUENT]
            if congruences and modulus is None:
                raise NotInNotation("a congruence \u2261 without its (mod M)")
            gp_modulus = translate(modulus) if congruences else ""
            for k in links:
                text = "%s %s %s" % (text_of(line, sides[k]), relations[k], text_of(line, sides[k + 1]))
                left, right = gp_sides[k], gp_sides[k + 1]
                if relations[k] == CONGRUENT:
                    text += " (mod %s)" % text_of(line, modulus)
                    left, right = translate(sides[k], gp_modulus), translate(sides[k + 1], gp_modulus)
                claims.append(Claim(number, text, relations[k], left, right, gp_modulus))
        except NotInNotation as problem:
            unreadable.append(Unreadable(number, text_of(line, run), str(problem)))
    return claims, unreadable


def text_of(line, tokens):
    tokens = strip_spaces(tokens)
    return line[tokens[0].start:tokens[-1].end]


def prefix_of(program):
    """The prefix of the explanation lines, as the program gives it in its --parameters."""
    return catalogue.descriptor(program).explanation


def printed_lines(text, prefix):
    """(line number, text after the prefix) of every explanation line, as printed."""
    for number, line in enumerate(text.split("\n"), 1):
        line = ESCAPE.sub("", line)
        if line.startswith(prefix):
            yield number, line[len(prefix):]


def first_word(line):
    """The first unit the wrapping keeps whole: a word, or "(mod" with the modulus after it."""
    words = line.split(" ")
    return " ".join(words[:2]) if words[0] == "(mod" and len(words) > 1 else words[0]


def continues(before, line, prefix):
    """Whether an explanation line goes on from the one before: that one could not take its first word."""
    return len(prefix) + len(before) + 1 + len(first_word(line)) > WIDTH


def explanation_lines(text, prefix):
    """(number of its first line, its lines' texts joined) of every explanation."""
    number, joined, last = None, None, None
    for k, line in printed_lines(text, prefix):
        if joined is not None and k == last + 1 and continues(last_text, line, prefix):
            joined += " " + line
        else:
            if joined is not None:
                yield number, joined
            number, joined = k, line
        last, last_text = k, line
    if joined is not None:
        yield number, joined


def long_lines(text, prefix):
    """(line number, characters) of each explanation line longer than WIDTH but for a word alone
    (or "(mod" and its modulus, which the wrapping keeps together)."""
    return [(k, len(prefix) + len(line)) for k, line in printed_lines(text, prefix)
            if len(prefix) + len(line) > WIDTH and first_word(line) != line]


GP_PRELUDE = """
default(colors, "no");
default(parisizemax, 2^30);
jacobi(a, n) = if (type(a) != "t_INT" || type(n) != "t_INT" || n <= 0 || n % 2 == 0, error("a symbol (a/n) needs integers, n odd and positive: (", a, "/", n, ")")); kronecker(a, n);
totient(n) = if (type(n) != "t_INT" || n <= 0, error("phi(n) needs a positive integer: ", n)); eulerphi(n);
shown(x) = my(s = Str(x)); if (#s > 60, Str(#s, " characters: ", strchr(Vecsmall(s)[1..20]), "..."), s);
equal(i, l, r) = if (l == r, print("R ", i, " true"), print("R ", i, " false left ", shown(l), ", right ", shown(r)));
congruent(i, l, r, m) = if (type(m) != "t_INT" || m <= 0, error("the modulus is not a positive integer: ", m)); if (Mod(l - r, m) == 0, print("R ", i, " true"), print("R ", i, " false left ≡ ", shown(lift(Mod(l, m))), ", right ≡ ", shown(lift(Mod(r, m))), " (mod ", m, ")"));
"""


def gp_program(claims):
    lines = [GP_PRELUDE.strip()]
    for i, c in enumerate(claims):
        if c.relation == "=":
            call = "equal(%d, %s, %s)" % (i, c.left, c.right)
        else:
            call = "congruent(%d, %s, %s, %s)" % (i, c.left, c.right, c.modulus)
        lines.append('iferr(%s, E, print("R %d error ", errname(E), " ", E));' % (call, i))
    lines.append('print("END");')
    return "\n".join(lines) + "\n"


class GpFailed(Exception):
    pass


def verify(claims, gp="gp", timeout=120):
    """gp's verdict on each claim: (True, "") or (False, what gp found)."""
    if not claims:
        return []
    try:
        done = subprocess.run([gp, "-q", "-f"], input=gp_program(claims), capture_output=True,
                              text=True, encoding="utf-8", timeout=timeout)
    except FileNotFoundError:
        raise GpFailed("%s not found (Debian's pari-gp)" % gp)
    except subprocess.TimeoutExpired:
        raise GpFailed("gp did not finish within %g s" % timeout)
    results = {}
    ended = False
    for out in done.stdout.split("\n"):
        if out == "END":
            ended = True
        match = re.match(r"R (\d+) (true|false|error)(?: (.*))?$", out)
        if match:
            results[int(match.group(1))] = (match.group(2) == "true", match.group(3) or "")
    if done.returncode != 0 or not ended or len(results) != len(claims):
        raise GpFailed("gp failed (exit status %d, %d of %d verdicts): %s" %
                       (done.returncode, len(results), len(claims), done.stderr.strip()[-500:]))
    return [results[i] for i in range(len(claims))]


def check(text, prefix, gp="gp", timeout=120):
    report = Report()
    for number, line in explanation_lines(text, prefix):
        claims, unreadable = extract(number, line, report.skipped)
        report.claims += claims
        report.unreadable += unreadable
    for claim, (holds, detail) in zip(report.claims, verify(report.claims, gp, timeout)):
        if not holds:
            report.false.append((claim, detail))
    return report


def describe(report, listing=False):
    found = []
    if listing:
        for c in report.claims:
            translated = ("Mod((%s) - (%s), %s) == 0" % (c.left, c.right, c.modulus)
                          if c.relation == CONGRUENT else "(%s) == (%s)" % (c.left, c.right))
            found.append((c.line, 0, "line %d: %s    [gp: %s]" % (c.line, c.text, translated)))
        for number, text in report.skipped:
            found.append((number, 0, "line %d: no claim (a side in letters, or prose): %s" % (number, text)))
    for claim, detail in report.false:
        found.append((claim.line, 1, "line %d: FALSE: %s    (%s)" % (claim.line, claim.text, detail)))
    for u in report.unreadable:
        found.append((u.line, 1, "line %d: NOT IN THE NOTATION: %s    (%s)" % (u.line, u.text, u.reason)))
    lines = [text for _, _, text in sorted(found, key=lambda f: f[:2])]
    lines.append("%d claims, %d false, %d not in the notation" %
                 (len(report.claims), len(report.false), len(report.unreadable)))
    return "\n".join(lines)


def main():
    options = argparse.ArgumentParser(description="Checks the claims of an explained transcript with PARI/GP.")
    options.add_argument("program", help="the program, whose --parameters gives the explanations' prefix")
    options.add_argument("transcript", help="the output of the program run with --explain, - for standard input")
    options.add_argument("--list", action="store_true",
                         help="print every claim with its gp form, and each relation that is no claim")
    options.add_argument("--gp", default="gp", help="the gp program (default: gp)")
    options.add_argument("--timeout", type=float, default=120, help="gp's time limit in seconds (default 120)")
    args = options.parse_args()
    try:
        if args.transcript == "-":
            text = sys.stdin.buffer.read().decode("utf-8")
        else:
            with open(args.transcript, encoding="utf-8", newline="") as f:
                text = f.read()
    except (OSError, UnicodeDecodeError) as problem:
        print("cannot read %s: %s" % (args.transcript, problem))
        return 2
    try:
        prefix = prefix_of(args.program)
    except catalogue.Malformed as problem:
        print(problem)
        return 2
    try:
        report = check(text, prefix, args.gp, args.timeout)
    except GpFailed as problem:
        print(problem)
        return 2
    print(describe(report, args.list))
    return 1 if report.false or report.unreadable else 0


if __name__ == "__main__":
    sys.exit(main())
