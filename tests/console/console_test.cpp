// The end of every console program, run in a child process whose standard
// input is a file and whose standard output is a file, the full device or a
// pipe: the exit status it gives, what reaches standard error, and which
// character the pause takes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "capture.h"
#include "console/output.h"
#include "console/pause.h"

namespace {

struct ChildRun {
    int status = -1;  // the exit status, -1 when the child did not exit by itself
    std::string out;  // standard output, when it went to a file
    std::string err;
};

// A temporary file holding text, read from its start.
std::FILE* file_with(const std::string& text)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
    std::rewind(file);
    return file;
}

// body in a child whose standard input holds input and whose standard output
// is a file or /dev/full; the child is killed after 10 s.
ChildRun run_child(const std::string& input, bool full_output, const std::function<int()>& body)
{
    std::FILE* in = file_with(input);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(10);
        child_redirect(fileno(in), STDIN_FILENO);
        child_redirect(full_output ? child_open("/dev/full", O_WRONLY) : fileno(out), STDOUT_FILENO);
        child_redirect(fileno(err), STDERR_FILENO);
        _exit(body());
    }
    ChildRun run;
    int wstatus = 0;
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    std::fclose(in);
    run.out = contents_of(out);
    run.err = contents_of(err);
    return run;
}

std::string failure_line(const char* reason)
{
    return std::string("essai: ecriture impossible sur la sortie standard: ") + reason + "\n";
}

// Prints n characters x, then reports output_written in the exit status.
int print_then_check(int n)
{
    for (int i = 0; i < n; ++i)
        std::putchar('x');
    return console::output_written("essai") ? 0 : 1;
}

TEST(OutputWritten, ToAFileEverythingIsWritten)
{
    for (int n : {0, 1, 4096, 4097, 20000}) {
        const ChildRun run = run_child("", false, [n] { return print_then_check(n); });
        EXPECT_EQ(run.status, 0) << n;
        EXPECT_EQ(run.out, std::string(n, 'x'));
        EXPECT_EQ(run.err, "");
    }
}

// Nothing printed is nothing lost, even on a full disk; from one character on,
// whether the error is met by the flush itself or already by the stream filling
// its buffer on the way, the answer is false with one line on standard error.
TEST(OutputWritten, OnAFullDiskFromTheFirstCharacter)
{
    const ChildRun none = run_child("", true, [] { return print_then_check(0); });
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "");

    const ChildRun one = run_child("", true, [] { return print_then_check(1); });
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.err, failure_line(std::strerror(ENOSPC)));

    for (int n : {4095, 4096, 4097, 8192, 8193, 20000}) {
        const ChildRun run = run_child("", true, [n] { return print_then_check(n); });
        EXPECT_EQ(run.status, 1) << n;
        EXPECT_TRUE(run.err.starts_with("essai: ecriture impossible sur la sortie standard: ")) << n << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << n << ": " << run.err;
    }
}

// An error met before, by a flush of the program's own, sticks to the stream:
// the second flush has nothing left to write and succeeds, and the answer is
// still false.
TEST(OutputWritten, AnEarlierErrorIsNotForgotten)
{
    const ChildRun run = run_child("", true, [] {
        std::putchar('x');
        std::fflush(stdout);
        return console::output_written("essai") ? 0 : 1;
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("essai: ecriture impossible sur la sortie standard: ")) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// closing_pause's status, then the next character left on standard input,
// reported on standard error as [c] or [EOF].
int pause_then_report_next()
{
    std::fputs("transcript", stdout);
    const int status = console::closing_pause("essai");
    const int next = std::getchar();
    if (next == EOF)
        std::fputs("[EOF]", stderr);
    else
        std::fprintf(stderr, "[%c]", next);
    return status;
}

TEST(ClosingPause, TakesOneCharacterAndGivesTheStatus)
{
    struct Case {
        std::string input;
        bool full_output;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"", false, 0, "[EOF]"},   // end of input ends the wait at once
        {"a", false, 0, "[EOF]"},
        {"ab", false, 0, "[b]"},    // one character, not a line
        {"\nb", false, 0, "[b]"},
        {"ab", true, 1, failure_line(std::strerror(ENOSPC)) + "[b]"},  // it waits even after a failed write
    };
    for (const Case& t : cases) {
        const ChildRun run = run_child(t.input, t.full_output, pause_then_report_next);
        EXPECT_EQ(run.status, t.status) << t.input;
        EXPECT_EQ(run.out, t.full_output ? "" : "transcript") << t.input;
        EXPECT_EQ(run.err, t.err) << t.input;
    }
}

// With standard output a pipe, the whole transcript can be read while the
// pause waits; the key is sent only then, and the pause ends with it.
TEST(ClosingPause, TheTranscriptIsOutBeforeTheWait)
{
    int to_child[2], from_child[2];
    ASSERT_EQ(pipe(to_child), 0);
    ASSERT_EQ(pipe(from_child), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(10);
        child_redirect(to_child[0], STDIN_FILENO);
        child_redirect(from_child[1], STDOUT_FILENO);
        close(to_child[1]);
        close(from_child[0]);
        std::fputs("transcript", stdout);
        _exit(console::closing_pause("essai"));
    }
    close(to_child[0]);
    close(from_child[1]);
    std::string seen;
    pollfd readable{from_child[0], POLLIN, 0};
    while (seen.size() < 10 && poll(&readable, 1, 5000) == 1) {
        char buffer[16];
        const ssize_t n = read(from_child[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(seen, "transcript");
    int wstatus = 0;
    EXPECT_EQ(waitpid(pid, &wstatus, WNOHANG), 0) << "the pause ended before its key";
    EXPECT_EQ(write(to_child[1], "k", 1), 1);
    close(to_child[1]);
    ASSERT_EQ(waitpid(pid, &wstatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << wstatus;
    close(from_child[0]);
}

} // namespace
