// One key from the terminal on standard input, for the closing pause.
#pragma once

// Reads one byte from the terminal as soon as it is typed: no Enter needed,
// no echo (ICANON and ECHO off, ISIG left on, so Ctrl-C and Ctrl-Z still
// signal); the rest of a key that sends several bytes is dropped. The terminal's modes are put back on every way out: the key, end
// of file or an error, SIGINT, SIGTERM and SIGHUP (which then end the process
// as they would have), and SIGTSTP (the modes are back while the process is
// stopped, and the key mode again once it continues in the foreground).
void read_terminal_key();
