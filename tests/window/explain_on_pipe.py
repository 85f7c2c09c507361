#!/usr/bin/python3
"""A gallery's explanation of its first page reaches a pipe while the page waits.

    explain_on_pipe.py GALLERY

The gallery runs with --explain under SDL's dummy video driver, which never
delivers a key: it shows page 1 and waits for ever. Its standard output is a
pipe. Within LIMIT seconds page 1's paragraph must arrive whole (its opening
"Page 1 of" line to its closing "This page holds" line, every line an
explanation line, with the prefix that the gallery's --parameters gives)
while the gallery is still waiting, and nothing of page 2.
"""

import os
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import catalogue  # noqa: E402

LIMIT = 30


def main():
    gallery = sys.argv[1]
    prefix = catalogue.descriptor(gallery).explanation
    environment = dict(os.environ, SDL_VIDEODRIVER="dummy")
    environment.pop("LD_PRELOAD", None)
    process = subprocess.Popen([gallery, "--explain"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               env=environment)
    received = b""
    deadline = time.monotonic() + LIMIT
    try:
        while b"This page holds" not in received or not received.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([process.stdout], [], [], left)[0]:
                print("FAIL: page 1's paragraph did not arrive within %d s; received %r" % (LIMIT, received))
                return 1
            chunk = os.read(process.stdout.fileno(), 65536)
            if not chunk:
                print("FAIL: the gallery ended without waiting for a key; received %r" % received)
                return 1
            received += chunk
        # A moment more: nothing else may come while page 1 waits.
        if select.select([process.stdout], [], [], 0.5)[0]:
            received += os.read(process.stdout.fileno(), 65536)
        if process.poll() is not None:
            print("FAIL: the gallery ended, status %d, instead of waiting for a key" % process.returncode)
            return 1
    finally:
        process.kill()
        process.wait()
    lines = received.decode("utf-8").splitlines()
    if not lines or not lines[0].startswith(prefix + "Page 1 of "):
        print("FAIL: the first line is not page 1's: %r" % lines[:1])
        return 1
    if any(not line.startswith(prefix) for line in lines):
        print("FAIL: a line that is not an explanation came before the first key: %r" % lines)
        return 1
    if any("Page 2 of" in line for line in lines) or not lines[-1].startswith(prefix + "This page holds"):
        print("FAIL: the paragraph is not page 1's alone: %r" % lines)
        return 1
    print("%s: page 1's paragraph, %d lines, out on the pipe while the page waits for its key"
          % (os.path.basename(gallery), len(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
