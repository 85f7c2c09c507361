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
The terminal's modes change only while the program is in the foreground: a
program started in the background, or stopped by Ctrl-Z and continued there
(a shell's bg), leaves them alone until it is brought to the foreground. A
signal ignored when the program starts (SIGINT in a background job of a
script, SIGHUP under nohup) stays ignored: it neither ends nor stops the
pause. Whatever the way out, the terminal's modes are the same as before the
run. Every wait is bounded: a program that hangs fails its case in seconds.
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
STILL_SECONDS = 0.3  # how long a wait must hold after an ignored signal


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
    """The program on a new pseudo-terminal; we are the session's leader. In
    the foreground, or left in the background; with the given signals
    ignored, as a shell leaves them for the program it runs."""

    def __init__(self, program, work, foreground=True, ignored=()):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
        self.before = termios.tcgetattr(self.slave)
        self.out_path = os.path.join(work, "out")
        out = os.open(self.out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.setpgid(0, 0)
                if foreground:
                    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
                    os.tcsetpgrp(self.slave, os.getpid())
                    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
                for number in ignored:
                    signal.signal(number, signal.SIG_IGN)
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


def take_terminal(run):
    """The terminal back in our own foreground, as a shell takes it back
    from a job that has stopped."""
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(run.slave, os.getpgrp())


def bring_to_foreground(run):
    """As a shell's fg: the terminal to the program's group, then SIGCONT."""
    take_terminal(run)
    os.tcsetpgrp(run.slave, run.pid)
    os.kill(run.pid, signal.SIGCONT)


def expect_stopped(run, number, after):
    status = run.wait(5, os.WUNTRACED)
    if status is None or not os.WIFSTOPPED(status) or os.WSTOPSIG(status) != number:
        raise Failure(f"{describe(status)} 5 s after {after}, expected stopped by {signal.Signals(number).name}")


def expect_modes_untouched(run, when):
    if run.modes() != run.before:
        raise Failure(f"{when}, the terminal's modes are not those from before the run: "
                      f"{differences(run.modes(), run.before)}")


def left_for_the_shell(run):
    """What is still to be read on the terminal, complete line or not, read
    as the shell would: with the terminal back in its own foreground."""
    take_terminal(run)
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
    expect_stopped(run, signal.SIGTSTP, "Ctrl-Z")
    expect_modes_untouched(run, "while stopped")
    os.kill(run.pid, signal.SIGCONT)
    poll(lambda: key_mode(run.modes()), 5, "not back in key mode after SIGCONT")
    run.type(b" ")
    expect_exit_zero(run, expected)


def foreground_then_key(run, expected):
    """Brought to the foreground, the program is in key mode again, and a
    key ends it."""
    bring_to_foreground(run)
    poll(lambda: key_mode(run.modes()), 5, "not in key mode once in the foreground")
    run.type(b" ")
    expect_exit_zero(run, expected)


def stop_continue_in_background(run, expected):
    """A shell's Ctrl-Z, bg, fg: continued without the terminal, the pause
    leaves its modes to the shell, and its read stops it (SIGTTIN) until fg."""
    run.type(b"\x1a")
    expect_stopped(run, signal.SIGTSTP, "Ctrl-Z")
    take_terminal(run)
    os.kill(run.pid, signal.SIGCONT)
    expect_stopped(run, signal.SIGTTIN, "SIGCONT in the background")
    expect_modes_untouched(run, "continued in the background")
    foreground_then_key(run, expected)


def started_in_background(run, expected):
    """A job started with &: its read stops it (SIGTTIN), with the modes as
    they were, until it is brought to the foreground."""
    expect_stopped(run, signal.SIGTTIN, "the transcript")
    expect_modes_untouched(run, "started in the background")
    foreground_then_key(run, expected)


def ignored_signal(deliver, number):
    """The signal, which the program inherited as ignored, neither ends nor
    stops the pause: it still waits in key mode, and a key ends it."""
    def case(run, expected):
        deliver(run)
        status = run.wait(STILL_SECONDS, os.WUNTRACED)
        if status is not None:
            raise Failure(f"{describe(status)} after the ignored {signal.Signals(number).name}, expected a wait")
        if not key_mode(run.modes()):
            raise Failure(f"not in key mode after the ignored {signal.Signals(number).name}")
        run.type(b" ")
        expect_exit_zero(run, expected)
    return case


def typing(data):
    return lambda run: run.type(data)


def sending(number):
    return lambda run: os.kill(run.pid, number)


# Name, how the program starts (Run's options), and the case.
CASES = [
    ("Space", {}, key(b" ")),
    ("a letter", {}, key(b"q")),
    ("Enter", {}, key(b"\r")),
    ("Ctrl-D", {}, key(b"\x04")),
    ("an arrow, three bytes", {}, key(b"\x1b[A")),
    ("Ctrl-C", {}, typed_signal(b"\x03", signal.SIGINT)),
    ("SIGTERM", {}, sent_signal(signal.SIGTERM)),
    ("SIGHUP", {}, sent_signal(signal.SIGHUP)),
    ("Ctrl-Z, then continued, then Space", {}, stop_and_continue),
    ("Ctrl-Z, continued in the background, then in the foreground, then Space", {}, stop_continue_in_background),
    ("started in the background, then in the foreground, then Space", {"foreground": False}, started_in_background),
    ("Ctrl-C with SIGINT ignored, then Space", {"ignored": [signal.SIGINT]},
     ignored_signal(typing(b"\x03"), signal.SIGINT)),
    ("Ctrl-Z with SIGTSTP ignored, then Space", {"ignored": [signal.SIGTSTP]},
     ignored_signal(typing(b"\x1a"), signal.SIGTSTP)),
    ("SIGHUP ignored (nohup), then Space", {"ignored": [signal.SIGHUP]},
     ignored_signal(sending(signal.SIGHUP), signal.SIGHUP)),
    ("SIGTERM ignored, then Space", {"ignored": [signal.SIGTERM]},
     ignored_signal(sending(signal.SIGTERM), signal.SIGTERM)),
]


def run_case(program, expected, name, start, case):
    """In a new session of its own: 0 when the case holds, else 1."""
    with tempfile.TemporaryDirectory() as work:
        run = Run(program, work, **start)
        try:
            poll(lambda: run.output() == expected or run.wait(0) is not None, 30,
                 "the transcript was not complete")
            if run.status is not None:
                raise Failure(f"{describe(run.status)} before any key, expected a wait")
            if start.get("foreground", True):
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
    for name, start, case in CASES:
        pid = os.fork()
        if pid == 0:
            code = 1
            try:
                os.setsid()
                code = run_case(program, expected, name, start, case)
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
