#!/usr/bin/env python3
"""A console program's closing pause on a terminal, as a user meets it.

    pause_terminal.py PROGRAM EXPECTED

Each case runs the program on a fresh pseudo-terminal, in its own foreground
process group of a session led by this script (as a shell runs a job), with
standard output in a file. Once the whole transcript (EXPECTED) is out, the
program must wait with the terminal in key mode (no line editing, no echo);
then one key alone ends it with status 0, nothing echoed and nothing left
for the shell (an arrow sends three bytes), Ctrl-C, SIGTERM
and SIGHUP end it by that signal, and Ctrl-Z stops it until it is continued.
Whatever the way out, the terminal's modes are the same as before the run.
Every wait is bounded: a program that hangs fails its case in seconds.
"""
import errno
import fcntl
import os
import select
import signal
import sys
import tempfile
import termios
import time

LFLAG = 3


def key_mode(attributes):
    return not attributes[LFLAG] & (termios.ICANON | termios.ECHO)


class Failure(Exception):
    pass


def poll(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"{what} within {seconds} s")
        time.sleep(0.02)


class Run:
    """The program on a new pseudo-terminal; we are the session's leader."""

    def __init__(self, program, work):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
        self.before = termios.tcgetattr(self.slave)
        self.out_path = os.path.join(work, "out")
        out = os.open(self.out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.setpgid(0, 0)
                signal.signal(signal.SIGTTOU, signal.SIG_IGN)
                os.tcsetpgrp(self.slave, os.getpid())
                signal.signal(signal.SIGTTOU, signal.SIG_DFL)
                os.dup2(self.slave, 0)
                os.dup2(out, 1)
                os.close(self.master)
                os.execv(program, [program])
            finally:
                os._exit(127)
        os.close(out)
        self.status = None

    def output(self):
        with open(self.out_path, "rb") as f:
            return f.read()

    def modes(self):
        return termios.tcgetattr(self.slave)

    def type(self, data):
        os.write(self.master, data)

    def echoed(self):
        readable, _, _ = select.select([self.master], [], [], 0.2)
        if not readable:
            return b""
        try:
            return os.read(self.master, 1024)
        except OSError as e:
            if e.errno == errno.EIO:
                return b""
            raise

    def wait(self, seconds, options=0):
        """The status of the next change (an end, or a stop with WUNTRACED)."""
        deadline = time.monotonic() + seconds
        while True:
            pid, status = os.waitpid(self.pid, os.WNOHANG | options)
            if pid != 0:
                if not os.WIFSTOPPED(status):
                    self.status = status
                return status
            if time.monotonic() > deadline:
                return None
            time.sleep(0.02)

    def kill(self):
        if self.status is None:
            os.kill(self.pid, signal.SIGKILL)
            os.kill(self.pid, signal.SIGCONT)
            os.waitpid(self.pid, 0)


FIELDS = ["iflag", "oflag", "cflag", "lflag", "ispeed", "ospeed"]


def differences(now, before):
    changed = [f"{field} {now[i]:#o} instead of {before[i]:#o}"
               for i, field in enumerate(FIELDS) if now[i] != before[i]]
    return ", ".join(changed) or "the control characters"


def describe(status):
    if status is None:
        return "still running"
    if os.WIFEXITED(status):
        return f"exit status {os.WEXITSTATUS(status)}"
    if os.WIFSIGNALED(status):
        return f"ended by {signal.Signals(os.WTERMSIG(status)).name}"
    if os.WIFSTOPPED(status):
        return f"stopped by {signal.Signals(os.WSTOPSIG(status)).name}"
    return f"status {status:#x}"


def expect_exit_zero(run, expected):
    status = run.wait(5)
    if status is None or not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        raise Failure(f"{describe(status)} 5 s after the key, expected exit status 0")
    if run.output() != expected:
        raise Failure("the transcript differs from the expected file")


def expect_signalled(run, number):
    status = run.wait(5)
    if status is None or not os.WIFSIGNALED(status) or os.WTERMSIG(status) != number:
        raise Failure(f"{describe(status)} 5 s later, expected to end by {signal.Signals(number).name}")


def left_for_the_shell(run):
    """What is still to be read on the terminal, complete line or not, read
    as the shell would: with the terminal back in its own foreground."""
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(run.slave, os.getpgrp())
    modes = run.modes()
    raw = list(modes)
    raw[LFLAG] &= ~termios.ICANON
    raw[6] = list(raw[6])
    raw[6][termios.VMIN] = 0
    raw[6][termios.VTIME] = 0
    termios.tcsetattr(run.slave, termios.TCSANOW, raw)
    try:
        return os.read(run.slave, 1024)
    except BlockingIOError:
        return b""
    finally:
        termios.tcsetattr(run.slave, termios.TCSANOW, modes)


def key(data):
    def case(run, expected):
        run.type(data)
        expect_exit_zero(run, expected)
        echo = run.echoed()
        if echo:
            raise Failure(f"the key was echoed: {echo!r}")
        left = left_for_the_shell(run)
        if left:
            raise Failure(f"the key left {left!r} for the shell")
    return case


def typed_signal(data, number):
    def case(run, expected):
        run.type(data)
        expect_signalled(run, number)
    return case


def sent_signal(number):
    def case(run, expected):
        os.kill(run.pid, number)
        expect_signalled(run, number)
    return case


def stop_and_continue(run, expected):
    run.type(b"\x1a")
    status = run.wait(5, os.WUNTRACED)
    if status is None or not os.WIFSTOPPED(status) or os.WSTOPSIG(status) != signal.SIGTSTP:
        raise Failure(f"{describe(status)} 5 s after Ctrl-Z, expected stopped by SIGTSTP")
    if run.modes() != run.before:
        raise Failure("while stopped, the terminal's modes are not those from before the run: "
                      f"{differences(run.modes(), run.before)}")
    os.kill(run.pid, signal.SIGCONT)
    poll(lambda: key_mode(run.modes()), 5, "not back in key mode after SIGCONT")
    run.type(b" ")
    expect_exit_zero(run, expected)


CASES = [
    ("Space", key(b" ")),
    ("a letter", key(b"q")),
    ("Enter", key(b"\r")),
    ("Ctrl-D", key(b"\x04")),
    ("an arrow, three bytes", key(b"\x1b[A")),
    ("Ctrl-C", typed_signal(b"\x03", signal.SIGINT)),
    ("SIGTERM", sent_signal(signal.SIGTERM)),
    ("SIGHUP", sent_signal(signal.SIGHUP)),
    ("Ctrl-Z, then continued, then Space", stop_and_continue),
]


def run_case(program, expected, name, case):
    """In a new session of its own: 0 when the case holds, else 1."""
    with tempfile.TemporaryDirectory() as work:
        run = Run(program, work)
        try:
            poll(lambda: run.output() == expected or run.wait(0) is not None, 30,
                 "the transcript was not complete")
            if run.status is not None:
                raise Failure(f"{describe(run.status)} before any key, expected a wait")
            poll(lambda: key_mode(run.modes()), 5, "the terminal was not in key mode (ICANON and ECHO off)")
            case(run, expected)
            if run.modes() != run.before:
                raise Failure(f"the terminal's modes differ after the run: {differences(run.modes(), run.before)}")
            return 0
        except Failure as failure:
            print(f"{name}: {failure}")
            return 1
        except OSError as error:
            print(f"{name}: {error!r}")
            return 1
        finally:
            run.kill()


def main():
    program, expected_path = sys.argv[1:3]
    with open(expected_path, "rb") as f:
        expected = f.read()
    failures = 0
    for name, case in CASES:
        pid = os.fork()
        if pid == 0:
            code = 1
            try:
                os.setsid()
                code = run_case(program, expected, name, case)
            finally:
                sys.stdout.flush()
                os._exit(code)
        deadline = time.monotonic() + 60
        while True:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() > deadline:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
                status = 1 << 8
                print(f"{name}: the case did not finish within 60 s")
                break
            time.sleep(0.05)
        ok = os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0
        print(f"{name}: {'ok' if ok else 'FAILED'}")
        sys.stdout.flush()
        failures += not ok
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
