#!/usr/bin/python3
"""A console program's --explain, checked on one instance or across its argument table.

    explain_test.py transcript PROGRAM EXPECTED|- [ARGUMENT...]
        The explained output without its explanation lines is the plain
        transcript byte for byte, and the plain transcript is EXPECTED ("-":
        no expected file for this instance).
    explain_test.py coverage PROGRAM [ARGUMENT...]
        At least nine in ten non-blank transcript lines are explained: the
        next non-blank line of the explained output is an explanation line.
    explain_test.py claims PROGRAM [ARGUMENT...]
        Every claim of the explanations holds per PARI/GP, and there is one.
    explain_test.py lines PROGRAM [ARGUMENT...]
        No explanation line is longer than 100 characters, prefix included,
        but for a word alone on its line.
    explain_test.py once PROGRAM [INSTANCES_TSV]
        On the default instance (and on each of the table's own instances,
        given the table), a rule is stated once: a clause (up to a full stop, a colon or a
        semicolon) of 24 characters or more and without a digit stands in one
        explanation at most, an explanation being the lines that follow one
        transcript line, joined by blanks, as the web page shows them.
    explain_test.py lessons PROGRAM LESSONS
        The program's lessons table: rows "ARGUMENTS<TAB>must|must-not<TAB>TEXT"
        (ARGUMENTS blank-separated, "-" for the default instance). On each
        instance the explanations, each read with its lines joined, must
        hold (or must not hold) each row's TEXT; each instance also gives its
        plain transcript back, keeps its lines within 100 characters, states
        only claims that hold.
    explain_test.py refusals PROGRAM ARGUMENTS_TABLE
        Each refused case of the program's argument table, with --explain
        before or after it, prints its one refusal line on standard error and
        nothing on standard output, with exit status 2; so do --help, -h and
        --parameters beside --explain.
    explain_test.py placement PROGRAM INSTANCES_TSV
        On the default instance and the program's first own instance,
        --explain explains, and gives the same output wherever it stands:
        before, after or between the values, positional or named.
    explain_test.py gallery PROGRAM [ARGUMENT...]
        A gallery, run to its end (SDL's dummy video driver and the key-press
        shim, from the environment): its explained output without its
        explanation lines is its plain output, each page has its paragraph
        ("Page i of N: ..." for i = 1 ... N, in order, before the page's
        figures are counted), every claim holds, one at least, and no
        explanation line is longer than 100 characters.
    explain_test.py instances TABLE
        A program's own instances (tests/<program>/<program>.explain): two
        rows at least, each its arguments and its branch, none twice.

Every run of a program is bounded by a timeout, with standard input at end of file. The
explanation lines are those that begin with the prefix that the program's --parameters gives.
"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import catalogue  # noqa: E402
import claims  # noqa: E402

LIMIT = 60
GP_LIMIT = 120


class Failed(Exception):
    pass


def run(program, arguments):
    """(exit status, standard output, standard error) of the program, all bytes."""
    try:
        done = subprocess.run([program, *arguments], stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=LIMIT)
    except subprocess.TimeoutExpired:
        raise Failed("%s %s did not end within %d s" % (name_of(program), shown(arguments), LIMIT))
    return done.returncode, done.stdout, done.stderr


def name_of(program):
    return os.path.basename(program)


def shown(arguments):
    return " ".join(a.decode("utf-8", "replace") if isinstance(a, bytes) else a for a in arguments) or "(default)"


def accepted(program, arguments):
    """The standard output of an instance that must run: exit status 0, nothing on standard error."""
    status, out, err = run(program, arguments)
    if status != 0 or err:
        raise Failed("%s %s: exit status %d, standard error %r" %
                     (name_of(program), shown(arguments), status, err.decode("utf-8", "replace")))
    return out


def prefix_of(program):
    """The prefix of the program's explanation lines, from its --parameters."""
    try:
        return claims.prefix_of(program)
    except catalogue.Malformed as problem:
        raise Failed(str(problem))


def explanation_mark(program):
    """A pattern for the start of an explanation line of the program's output, dimmed or not."""
    return re.compile(rb"^(?:\x1b\[[0-9;]*m)?" + re.escape(prefix_of(program).encode()))


def without_explanations(out, mark):
    return b"\n".join(line for line in out.split(b"\n") if not mark.match(line))


def first_difference(a, b):
    a_lines, b_lines = a.split(b"\n"), b.split(b"\n")
    for k in range(max(len(a_lines), len(b_lines))):
        x = a_lines[k] if k < len(a_lines) else None
        y = b_lines[k] if k < len(b_lines) else None
        if x != y:
            return "line %d: %r against %r" % (k + 1, x, y)
    return "same lines"


def transcript(program, expected, arguments):
    plain = accepted(program, arguments)
    explained = accepted(program, ["--explain", *arguments])
    if expected != "-":
        with open(expected, "rb") as f:
            wanted = f.read()
        if plain != wanted:
            raise Failed("the plain transcript differs from %s, %s" % (expected, first_difference(plain, wanted)))
    stripped = without_explanations(explained, explanation_mark(program))
    if stripped != plain:
        raise Failed("the explained output without its explanation lines is not the plain transcript, %s"
                     % first_difference(stripped, plain))
    count = len(explained.split(b"\n")) - len(stripped.split(b"\n"))
    print("%s %s: the transcript, %d bytes, comes back from the explained output (%d explanation lines)"
          % (name_of(program), shown(arguments), len(plain), count))


def coverage(program, arguments):
    mark = explanation_mark(program)
    lines = accepted(program, ["--explain", *arguments]).split(b"\n")
    transcript_lines, unexplained = 0, []
    for k, line in enumerate(lines):
        if mark.match(line) or not line.strip():
            continue
        transcript_lines += 1
        following = next((n for n in lines[k + 1:] if n.strip()), b"")
        if not mark.match(following):
            unexplained.append((k + 1, line))
    explained = transcript_lines - len(unexplained)
    print("%s %s: %d of %d non-blank transcript lines explained" %
          (name_of(program), shown(arguments), explained, transcript_lines))
    if 10 * explained < 9 * transcript_lines:
        for number, line in unexplained[:10]:
            print("  not explained, line %d: %s" % (number, line.decode("utf-8", "replace")))
        raise Failed("fewer than nine in ten transcript lines are explained")


def claims_hold(program, arguments, text=None):
    if text is None:
        text = accepted(program, ["--explain", *arguments]).decode("utf-8")
    try:
        report = claims.check(text, prefix_of(program), timeout=GP_LIMIT)
    except claims.GpFailed as problem:
        raise Failed(str(problem))
    print("%s %s: %s" % (name_of(program), shown(arguments), claims.describe(report)))
    if report.false or report.unreadable:
        raise Failed("a claim is false or not in the notation")
    if not report.claims:
        raise Failed("the explanations state no claim")


def lines_fit(program, arguments, text=None):
    if text is None:
        text = accepted(program, ["--explain", *arguments]).decode("utf-8")
    prefix = prefix_of(program)
    count = sum(1 for _ in claims.printed_lines(text, prefix))
    wide = claims.long_lines(text, prefix)
    for number, length in wide[:10]:
        print("  line %d: %d characters: %s" % (number, length, text.split("\n")[number - 1]))
    print("%s %s: %d explanation lines, %d longer than %d characters"
          % (name_of(program), shown(arguments), count, len(wide), claims.WIDTH))
    if not count:
        raise Failed("no explanation line")
    if wide:
        raise Failed("an explanation line is longer than %d characters" % claims.WIDTH)


# The phrases an explanation states once: a clause up to a full stop, a colon
# or a semicolon, of ONCE_LENGTH characters or more and without a digit.
CLAUSE_SPLIT = re.compile(r"(?<=[.:;])\s+")
ONCE_LENGTH = 24


def stated_once(program, arguments):
    text = accepted(program, ["--explain", *arguments]).decode("utf-8")
    notes, last = [], None
    for k, line in claims.printed_lines(text, prefix_of(program)):
        if last is not None and k == last + 1:
            notes[-1] += " " + line
        else:
            notes.append(line)
        last = k
    seen, repeated = {}, []
    for number, note in enumerate(notes):
        for clause in CLAUSE_SPLIT.split(note):
            if len(clause) >= ONCE_LENGTH and not re.search("[0-9]", clause):
                if clause in seen:
                    repeated.append((clause, seen[clause], number))
                else:
                    seen[clause] = number
    for clause, before, number in repeated[:10]:
        print("  %r in explanations %d and %d" % (clause, before, number))
    print("%s %s: %d explanations, %d rules stated, %d stated again"
          % (name_of(program), shown(arguments), len(notes), len(seen), len(repeated)))
    if repeated:
        raise Failed("a rule is stated twice")


def lesson_rows(path):
    """(arguments, must, text) of each row of a lessons table, in order."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or fields[1] not in ("must", "must-not") or not fields[2].strip() \
                    or not fields[0].strip():
                raise Failed("%s line %d: not a row (arguments, must or must-not, text): %r" % (path, number, line))
            arguments = [] if fields[0].strip() == "-" else fields[0].split()
            rows.append((arguments, fields[1] == "must", fields[2]))
    if not rows:
        raise Failed("%s has no row" % path)
    return rows


def lessons(program, table):
    rows = lesson_rows(table)
    prefix = prefix_of(program)
    mark = explanation_mark(program)
    instances = []
    for arguments, _, _ in rows:
        if arguments not in instances:
            instances.append(arguments)
    wrong = 0
    for arguments in instances:
        plain = accepted(program, arguments)
        explained = accepted(program, ["--explain", *arguments])
        if without_explanations(explained, mark) != plain:
            raise Failed("%s: the explained output without its explanation lines is not the plain transcript, %s"
                         % (shown(arguments), first_difference(without_explanations(explained, mark), plain)))
        text = explained.decode("utf-8")
        lines_fit(program, arguments, text)
        claims_hold(program, arguments, text)
        said = "\n".join(joined for _, joined in claims.explanation_lines(text, prefix))
        for row_arguments, must, wanted in rows:
            if row_arguments != arguments:
                continue
            if (wanted in said) != must:
                wrong += 1
                print("FAIL %s: the explanations %s %r" % (shown(arguments), "do not say" if must else "say", wanted))
    print("%s: %d rows on %d instances, %d wrong" % (name_of(program), len(rows), len(instances), wrong))
    if wrong:
        raise Failed("a lesson is not held")


def table_cases(path):
    """(status, outcome, arguments) of each case of an argument table, as bytes."""
    cases = []
    with open(path, "rb") as f:
        for line in f.read().split(b"\n"):
            if not line or line.startswith(b"#"):
                continue
            fields = line.split(b"\t")
            arguments = [b"" if a == b"''" else a for a in fields[2:]]
            cases.append((int(fields[0]), fields[1], arguments))
    return cases


def refusals(program, table):
    name = name_of(program).encode()
    cases = [(line + b"\n", arguments) for status, line, arguments in table_cases(table) if status == 2]
    if not cases:
        raise Failed("no refused case in " + table)
    alone = b"s'emploie seul, sans autre argument"
    for flag in (b"--help", b"-h", b"--parameters", b"--version"):
        cases.append((name + b": " + flag + b" : " + alone + b"\n", [flag]))
    problems = 0
    checked = 0
    for line, arguments in cases:
        # Last among the options: after "--" it would be a value.
        end = arguments.index(b"--") if b"--" in arguments else len(arguments)
        for placed in ([*arguments[:end], b"--explain", *arguments[end:]], [b"--explain", *arguments]):
            checked += 1
            status, out, err = run(program, placed)
            if status != 2 or out or err != line:
                problems += 1
                print("FAIL %s: exit status %d, standard output %r, standard error %r; expected 2, nothing, %r"
                      % (shown(placed), status, out[:200], err, line))
    print("%s: %d refused runs with --explain, %d wrong" % (name_of(program), checked, problems))
    if problems:
        raise Failed("a refusal is not the same with --explain")


def parameters(program):
    """(name, default) of each parameter, from its descriptor."""
    try:
        return [(p.name, p.default) for p in catalogue.descriptor(program).parameters]
    except catalogue.Malformed as problem:
        raise Failed(str(problem))


def own_rows(table):
    """(line number, arguments, branch) of each row of a program's own instances."""
    rows = []
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 2 or not fields[0].split() or not fields[1].strip():
                raise Failed("%s line %d: not a row (arguments, branch): %r" % (table, number, line))
            rows.append((number, fields[0], fields[1]))
    return rows


def own_instances(table):
    return [arguments.split() for _, arguments, _ in own_rows(table)]


def placements(names, values):
    """The same instance with --explain placed every way, the first being --explain before the values."""
    named = ["%s=%s" % nv for nv in zip(names, values)]
    forms = [["--explain", *values], [*values, "--explain"], [*named, "--explain"],
             ["--explain", *reversed(named)], [named[0], "--explain", *named[1:]]]
    if len(values) > 1:
        forms.append([values[0], "--explain", *values[1:]])
    return [f for k, f in enumerate(forms) if f not in forms[:k]]


def placement(program, table):
    mark = explanation_mark(program)
    params = parameters(program)
    names = [n for n, _ in params]
    # The default instance and the first own one: the placement does not depend on the numbers.
    instances = [[d for _, d in params]] + own_instances(table)[:1]
    runs = []
    for values in instances:
        if len(values) != len(names):
            raise Failed("the instance %s does not give the %d parameters %s" % (shown(values), len(names), names))
        forms = placements(names, values)
        reference = accepted(program, forms[0])
        if not any(mark.match(line) for line in reference.split(b"\n")):
            raise Failed("%s explains nothing" % shown(forms[0]))
        runs.append(len(forms))
        for form in forms[1:]:
            if accepted(program, form) != reference:
                raise Failed("%s gives another output than %s" % (shown(form), shown(forms[0])))
    if accepted(program, ["--explain"]) != accepted(program, placements(names, instances[0])[0]):
        raise Failed("--explain alone differs from --explain with the default values")
    print("%s: %d instances, --explain placed %d ways beside each, the same output"
          % (name_of(program), len(instances), min(runs)))


def instances(table):
    rows = own_rows(table)
    seen = set()
    for number, arguments, _ in rows:
        if tuple(arguments.split()) in seen:
            raise Failed("%s line %d: a second row for %s" % (table, number, arguments))
        seen.add(tuple(arguments.split()))
    if len(rows) < 2:
        raise Failed("%s: %d own instances, not two at least" % (table, len(rows)))
    print("%s: %d own instances" % (table, len(rows)))


PAGE = re.compile(r"^Page (\d+) of (\d+): ")


def gallery(program, arguments):
    prefix = prefix_of(program)
    mark = explanation_mark(program)
    plain = accepted(program, arguments)
    explained = accepted(program, ["--explain", *arguments])
    stripped = without_explanations(explained, mark)
    if stripped != plain:
        raise Failed("the explained output without its explanation lines is not the plain output, %s"
                     % first_difference(stripped, plain))
    pages = []
    for line in explained.decode("utf-8").split("\n"):
        if mark.match(line.encode()):
            found = PAGE.match(claims.ESCAPE.sub("", line)[len(prefix):])
            if found:
                pages.append((int(found.group(1)), int(found.group(2))))
    if not pages or pages != [(i + 1, pages[0][1]) for i in range(pages[0][1])]:
        raise Failed("the pages' paragraphs are %s, not one for each page in order" % pages)
    lines_fit(program, arguments, explained.decode("utf-8"))
    report = claims.check(explained.decode("utf-8"), prefix, timeout=GP_LIMIT)
    print("%s %s: %d pages, a paragraph each; %s" % (name_of(program), shown(arguments), len(pages),
                                                    claims.describe(report)))
    if report.false or report.unreadable:
        raise Failed("a claim is false or not in the notation")
    if not report.claims:
        raise Failed("the explanations state no claim")


def main():
    mode, args = sys.argv[1], sys.argv[2:]
    try:
        if mode == "transcript":
            transcript(args[0], args[1], args[2:])
        elif mode == "coverage":
            coverage(args[0], args[1:])
        elif mode == "claims":
            claims_hold(args[0], args[1:])
        elif mode == "lines":
            lines_fit(args[0], args[1:])
        elif mode == "once":
            for arguments in [[]] + (own_instances(args[1]) if len(args) > 1 else []):
                stated_once(args[0], arguments)
        elif mode == "lessons":
            lessons(args[0], args[1])
        elif mode == "refusals":
            refusals(args[0], args[1])
        elif mode == "placement":
            placement(args[0], args[1])
        elif mode == "gallery":
            gallery(args[0], args[1:])
        elif mode == "instances":
            instances(args[0])
        else:
            print(__doc__)
            return 2
    except Failed as problem:
        print("FAIL " + str(problem))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
