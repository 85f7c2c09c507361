#!/usr/bin/python3
"""Every flag of every program and its near misses, each refused by its name.

    near_misses.py PROGRAM...

A flag is taken only when the argument is the flag itself, so an argument
that merely looks like one is an unknown option: exit status 2, nothing on
standard output and the one line "NAME: ARG : option inconnue (voir --help)"
on standard error. The flags of a program are those its descriptor names
(--help, --parameters, --version and each option line, as --explain); the
near misses of each are generated from it: a suffix, a value, a single dash,
upper case, a capital, the flag cut short, a trailing blank. Each is tried alone and after the
default instance's values. Every run is bounded by a timeout.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import catalogue  # noqa: E402

RUN_SECONDS = 10
FLAGS = ["--help", "--parameters", "--version"]


def near_misses(flag):
    word = flag[2:]
    return [flag + "x", flag + "1", flag + "=1", flag + "=", flag + "-", "-" + word, "---" + word,
            flag.upper(), "--" + word.capitalize(), flag[:-1], "--" + word[0], flag + " "]


def main():
    problems = runs = 0
    for program in sys.argv[1:]:
        name = os.path.basename(program)
        descriptor = catalogue.descriptor(program)
        flags = FLAGS + [option.flag for option in descriptor.options]
        values = [p.default for p in descriptor.parameters]
        for flag in flags:
            for miss in near_misses(flag):
                for arguments in ([miss], [*values, miss]):
                    runs += 1
                    expected = ("%s: %s : option inconnue (voir --help)\n" % (name, miss)).encode()
                    try:
                        out = subprocess.run([program, *arguments], stdin=subprocess.DEVNULL,
                                             capture_output=True, timeout=RUN_SECONDS)
                        status, stdout, stderr = out.returncode, out.stdout, out.stderr
                    except subprocess.TimeoutExpired:
                        status, stdout, stderr = None, b"", b"(no end within %d s)" % RUN_SECONDS
                    if status != 2 or stdout or stderr != expected:
                        problems += 1
                        print("FAIL %s %s: exit status %s, standard output %r, standard error %r; expected 2, "
                              "nothing, %r" % (name, " ".join(map(repr, arguments)), status, stdout[:120],
                                               stderr[:200], expected))
    print("%d near misses of the flags run, %d not refused by their name" % (runs, problems))
    return 1 if problems or not runs else 0


if __name__ == "__main__":
    sys.exit(main())
