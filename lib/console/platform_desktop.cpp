// The console programs' platform layer on a desktop: the closing pause's key
// from standard input, which a terminal gives as soon as it is pressed and a
// file or a pipe as it is; the explanations dimmed on a terminal that can;
// and no form for the parameters, the instance being typed on the command
// line.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <termios.h>
#include <unistd.h>

#include "key.h"
#include "parameters.h"

namespace {

struct termios saved;    // the modes before the pause
struct termios key_mode; // saved without ICANON and ECHO

constexpr int ending[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int count = sizeof ending / sizeof ending[0];
struct sigaction before[count + 2]; // ending, then SIGTSTP and SIGCONT

// Called from the handlers too: tcsetattr is async-signal-safe, and SIGTTOU
// is blocked in them, so that a process in the background may still put the
// modes back.
void put_back()
{
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

// Only in the foreground: from the background the change would stop the
// process (SIGTTOU), and the read does so anyway until the job is brought back.
void enter_key_mode()
{
    if (tcgetpgrp(STDIN_FILENO) == getpgrp())
        tcsetattr(STDIN_FILENO, TCSANOW, &key_mode);
}

void install(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTTOU);
    sigaction(signal, &action, nullptr);
}

// The modes back, then the signal's own action, which ends the process once
// the handler returns and the signal is no longer blocked.
void on_ending(int signal)
{
    put_back();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// The modes back, then stopped by SIGTSTP's own action; on continuing, the
// handler is in place again (SIGCONT's handler has restored the key mode).
void on_stop(int)
{
    put_back();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    raise(SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    install(SIGTSTP, on_stop);
}

void on_continue(int)
{
    enter_key_mode();
}

// A signal the process ignores stays ignored: a handler would make it end
// or stop the pause.
void handle(int signal, void (*handler)(int), struct sigaction& old)
{
    sigaction(signal, nullptr, &old);
    if (old.sa_handler != SIG_IGN)
        install(signal, handler);
}

// Reads one byte from the terminal as soon as it is typed: no Enter needed,
// no echo (ICANON and ECHO off, ISIG left on, so Ctrl-C and Ctrl-Z still
// signal); the rest of a key that sends several bytes is dropped. The
// terminal's modes are put back on every way out: the key, end of file or an
// error, SIGINT, SIGTERM and SIGHUP (which then end the process as they would
// have), and SIGTSTP (the modes are back while the process is stopped, and
// the key mode again once it continues in the foreground).
void read_terminal_key()
{
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return;
    key_mode = saved;
    key_mode.c_lflag &= ~(ICANON | ECHO);
    key_mode.c_cc[VMIN] = 1;
    key_mode.c_cc[VTIME] = 0;
    for (int i = 0; i < count; ++i)
        handle(ending[i], on_ending, before[i]);
    handle(SIGTSTP, on_stop, before[count]);
    handle(SIGCONT, on_continue, before[count + 1]);
    enter_key_mode();

    char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    // The rest of a key that sends several bytes (an arrow: ESC [ A) would
    // otherwise reach the shell once the program has ended.
    tcflush(STDIN_FILENO, TCIFLUSH);

    put_back();
    for (int i = 0; i < count; ++i)
        sigaction(ending[i], &before[i], nullptr);
    sigaction(SIGTSTP, &before[count], nullptr);
    sigaction(SIGCONT, &before[count + 1], nullptr);
}

} // namespace

void wait_for_key()
{
    if (isatty(STDIN_FILENO))
        read_terminal_key();
    else
        std::getchar();
}

bool terminal_dims_text()
{
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && term != nullptr && std::strcmp(term, "dumb") != 0;
}

void show_parameters(std::span<const console::parameter>) {}
