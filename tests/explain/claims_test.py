#!/usr/bin/python3
"""The claim checker against its table of right, wrong and unreadable claims.

    claims_test.py CLAIMS_PY CASES_TSV PROGRAM

Each case of the table is an explanation line below a transcript line that
states a false equation of its own, which the checker must leave alone. Then
the whole table as one transcript (one gp process, each fault at its line), a
dimmed explanation line, a claim broken across the lines of one explanation,
short explanations that stay apart, and the ways gp can fail. PROGRAM gives
the explanations' prefix (its --parameters), to the test and to the checker.
"""

import os
import re
import stat
import subprocess
import sys
import tempfile

SUMMARY = re.compile(r"^(\d+) claims, (\d+) false, (\d+) not in the notation$", re.M)


def run(checker, text, *options, timeout=60):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(text)
    try:
        done = subprocess.run([sys.executable, checker, *options, PROGRAM, f.name], capture_output=True,
                              text=True, encoding="utf-8", timeout=timeout)
    finally:
        os.unlink(f.name)
    return done.returncode, done.stdout + done.stderr


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            verdict, count, text = line.split("\t")
            assert verdict in ("true", "false", "unreadable", "none"), "line %d: verdict %s" % (number, verdict)
            cases.append((verdict, int(count), text))
    return cases


def summary(output):
    match = SUMMARY.search(output)
    return tuple(int(g) for g in match.groups()) if match else None


def check_case(checker, verdict, count, text):
    """The problems with the checker's answer on one case."""
    transcript = " pas une explication : 2 = 3\n" + PREFIX + text + "\n"
    status, output = run(checker, transcript)
    problems = []
    figures = summary(output)
    if figures is None:
        return ["no summary line in: " + output.strip()]
    claims, false, unreadable = figures
    if claims != count:
        problems.append("%d claims found, expected %d" % (claims, count))
    wanted_status = 0 if verdict in ("true", "none") else 1
    if status != wanted_status:
        problems.append("exit status %d, expected %d" % (status, wanted_status))
    if verdict == "false" and (false == 0 or "line 2: FALSE:" not in output):
        problems.append("the false claim is not reported at line 2")
    if verdict == "unreadable" and (unreadable == 0 or "line 2: NOT IN THE NOTATION:" not in output):
        problems.append("the claim outside the notation is not reported at line 2")
    if verdict in ("true", "none") and (false or unreadable):
        problems.append("a right claim is reported")
    if verdict == "false" and unreadable:
        problems.append("a false claim is called unreadable")
    return ["%s: %s" % (p, output.strip()) for p in problems]


def fake_gp(directory, name, body):
    path = os.path.join(directory, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def main():
    global PREFIX, PROGRAM
    checker, table, PROGRAM = sys.argv[1], sys.argv[2], sys.argv[3]
    sys.path.insert(0, os.path.dirname(os.path.abspath(checker)))
    import claims
    PREFIX = claims.prefix_of(PROGRAM)
    failures = 0
    cases = read_cases(table)
    kinds = {v: sum(1 for c in cases if c[0] == v) for v in ("true", "false", "unreadable", "none")}
    for verdict, count, text in cases:
        for problem in check_case(checker, verdict, count, text):
            print("FAIL [%s] %s: %s" % (verdict, text, problem))
            failures += 1

    with tempfile.TemporaryDirectory() as work:
        # The whole table as one transcript: one gp run, each fault at its own line.
        counter = os.path.join(work, "calls")
        counting_gp = fake_gp(work, "gp", 'echo run >>"%s"; exec gp "$@"' % counter)
        lines, faulty = [], set()
        for verdict, count, text in cases:
            lines.append(" ligne du transcript")
            lines.append(PREFIX + text)
            if verdict in ("false", "unreadable"):
                faulty.add(len(lines))
        status, output = run(checker, "\n".join(lines) + "\n", "--gp", counting_gp)
        reported = {int(n) for n in re.findall(r"^line (\d+): (?:FALSE|NOT IN THE NOTATION):", output, re.M)}
        figures = summary(output)
        total = sum(c[1] for c in cases)
        calls = open(counter).read().count("run") if os.path.exists(counter) else 0
        if status != 1 or reported != faulty or figures is None or figures[0] != total or calls != 1:
            print("FAIL the table as one transcript: status %d, %d gp runs, claims %s (expected %d), "
                  "faults at lines %s, expected %s" % (status, calls, figures and figures[0], total,
                                                       sorted(reported), sorted(faulty)))
            failures += 1

        # On a terminal the explanation lines are dimmed.
        status, output = run(checker, "\x1b[2m" + PREFIX + "(5/36097) = 1\x1b[0m\n")
        if status != 1 or "line 1: FALSE: (5/36097) = 1" not in output:
            print("FAIL a dimmed explanation line is not checked: %s" % output.strip())
            failures += 1
        status, output = run(checker, "\x1b[2m" + PREFIX + "(5/36097) = \u22121\x1b[0m\n")
        if status != 0 or summary(output) != (1, 0, 0):
            print("FAIL a dimmed right claim: status %d, %s" % (status, output.strip()))
            failures += 1

        # An explanation wider than a line goes on over the next: a line that the one before could
        # not take whole is read joined to it, and a claim may be broken there. 6 + 83 + 9 = 98
        # characters, and 98 + 1 + 4 > 100.
        start = PREFIX + "x" * 83 + " 5099^2 \u2261\n"
        for end, verdict in (("9961 (mod 36097).", 0), ("9962 (mod 36097).", 1)):
            status, output = run(checker, " ligne\n" + start + PREFIX + end + "\n")
            wanted = "" if verdict == 0 else "line 2: FALSE: 5099^2 \u2261 9962 (mod 36097)"
            if status != verdict or summary(output) != (1, verdict, 0) or wanted not in output:
                print("FAIL a claim broken across two lines, %s: status %d, %s" % (end, status, output.strip()))
                failures += 1
        # "(mod m)" is kept whole by the wrapping, so a line that could take "(mod" but not its
        # modulus is continued: the first line has 6 + 73 + 14 = 93 characters, room for "(mod"
        # (93 + 1 + 4 = 98) but not for "(mod 36097)." (93 + 1 + 12 = 106).
        start = PREFIX + "x" * 73 + " 5099^2 \u2261 9961\n"
        status, output = run(checker, " ligne\n" + start + PREFIX + "(mod 36097).\n")
        if status != 0 or summary(output) != (1, 0, 0):
            print("FAIL a claim whose (mod m) went whole to the next line: status %d, %s" % (status, output.strip()))
            failures += 1
        # Short explanations stay apart: "2^8 \u2261" and "1 (mod 255)" make no claim.
        status, output = run(checker, " ligne\n" + PREFIX + "So 2^8 \u2261\n" + PREFIX + "1 (mod 255).\n")
        if status != 0 or summary(output) != (0, 0, 0):
            print("FAIL two short explanations are read as one: status %d, %s" % (status, output.strip()))
            failures += 1

        # gp missing, failing, or hanging: no verdict, exit status 2, within the time limit.
        right = PREFIX + "2^8 = 256\n"
        for name, options in (
                ("missing gp", ["--gp", os.path.join(work, "no-such-gp")]),
                ("gp that fails", ["--gp", fake_gp(work, "failing", "cat >/dev/null; exit 1")]),
                ("gp that says nothing", ["--gp", fake_gp(work, "silent", "cat >/dev/null")]),
                ("gp that hangs", ["--gp", fake_gp(work, "hanging", "exec sleep 60"), "--timeout", "1"])):
            status, output = run(checker, right, *options, timeout=20)
            if status != 2:
                print("FAIL %s: exit status %d, expected 2: %s" % (name, status, output.strip()))
                failures += 1

        # A transcript that is not UTF-8.
        path = os.path.join(work, "latin1.txt")
        with open(path, "wb") as f:
            f.write(PREFIX.encode() + b"carr\xe9 2^8 = 256\n")
        done = subprocess.run([sys.executable, checker, PROGRAM, path], capture_output=True, timeout=20)
        if done.returncode != 2:
            print("FAIL a transcript that is not UTF-8: exit status %d, expected 2" % done.returncode)
            failures += 1

    print("%d cases (%s), %d failed" % (len(cases), ", ".join("%d %s" % (n, v) for v, n in kinds.items()),
                                        failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
