#!/usr/bin/python3
"""The rules checker's own test: a wrong step is refused, the right ones pass.

    rules_test.py CASES PROGRAM...

CASES (rules_cases.tsv) holds rows: program, arguments ("-" for the
default), a text of its explained output, the wrong text that replaces it
(once), and a part of the failure line that rules.py must print. Each
program's output is first checked as it is (exit status 0), then with each
row's one wrong step (exit status 1, the failure named). Runs are bounded.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import catalogue  # noqa: E402

RULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rules.py")
RUN_SECONDS = 120


def rules(program, arguments, transcript=None):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as f:
        extra = []
        if transcript is not None:
            f.write(transcript)
            f.flush()
            extra = ["--transcript", f.name]
        out = subprocess.run([sys.executable, RULES, *extra, program, *arguments], capture_output=True,
                             text=True, timeout=RUN_SECONDS)
    return out.returncode, out.stdout + out.stderr


def prefix_of(program):
    return catalogue.descriptor(program).explanation


def joined(text, prefix):
    lines = []
    for line in text.split("\n"):
        if line.startswith(prefix) and lines and lines[-1].startswith(prefix):
            lines[-1] += " " + line[len(prefix):]
        else:
            lines.append(line)
    return "\n".join(lines)


def main():
    cases, programs = sys.argv[1], {os.path.basename(p): p for p in sys.argv[2:]}
    problems = checked = 0
    outputs = {}
    with open(cases, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    for row in rows:
        if len(row) != 5 or row[0] not in programs:
            print("FAIL not a row (program, arguments, text, wrong text, failure): %r" % row)
            problems += 1
            continue
        name, arguments, right, wrong, failure = row
        arguments = [] if arguments == "-" else arguments.split()
        program = programs[name]
        key = (name, tuple(arguments))
        if key not in outputs:
            out = subprocess.run([program, "--explain", *arguments], stdin=subprocess.DEVNULL, capture_output=True,
                                 timeout=RUN_SECONDS)
            outputs[key] = out.stdout.decode("utf-8")
            status, report = rules(program, arguments, outputs[key])
            checked += 1
            if status != 0:
                problems += 1
                print("FAIL %s %s as printed: exit status %d\n%s" % (name, " ".join(arguments), status, report))
        # Each explanation on one line, its wrap at blanks undone, so that a
        # text may span the wrap; rules.py reads the lines joined alike.
        flat = joined(outputs[key], prefix_of(program))
        checked += 1
        if right not in flat:
            problems += 1
            print("FAIL %s %s: %r is not in the explained output" % (name, " ".join(arguments), right))
            continue
        status, report = rules(program, arguments, flat.replace(right, wrong, 1))
        if status != 1 or failure not in report:
            problems += 1
            print("FAIL %s %s: %r for %r: exit status %d, expected 1 and a failure with %r\n%s"
                  % (name, " ".join(arguments), wrong, right, status, failure, report))
    print("%d outputs checked by the rules, %d wrong steps refused or not, %d problems" % (len(outputs), len(rows), problems))
    return 1 if problems or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
