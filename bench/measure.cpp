// Runs one program with standard input and output on /dev/null (a console
// program's pause is answered by end of file) and prints one line,
// "<wall seconds> <peak resident KiB> <end>", where <end> is
//   "exit <status>" or "signal <n>"  it ended by itself;
//   "waiting"   with --first-wait: it sat idle for QUIET, and the time runs up
//               to its last busy moment; it is then stopped;
//   "timeout"   still busy after GIVE_UP; it is then stopped.
// --first-wait is for the galleries, which wait for a key after each page:
// their time is that of the first page.
//   measure [--first-wait] PROGRAM
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Idle this long after its last busy moment: the program is waiting.
constexpr auto QUIET = 300ms;
constexpr auto SAMPLE = 1ms;
// Nothing in the suite takes a fraction of this.
constexpr auto GIVE_UP = 120s;

// CPU time of all the threads of pid, in nanoseconds.
long long cpu_ns(pid_t pid)
{
    long long total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        long long ns = 0;
        if (stat >> ns)
            total += ns;
    }
    return total;
}

int report(Clock::duration wall, const rusage& usage, const std::string& end)
{
    std::printf("%.6f %ld %s\n", std::chrono::duration<double>(wall).count(), usage.ru_maxrss, end.c_str());
    return 0;
}

std::string ending(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
}

} // namespace

int main(int argc, char** argv)
{
    const bool first_wait = argc == 3 && std::strcmp(argv[1], "--first-wait") == 0;
    if (argc != 2 && !first_wait) {
        std::fprintf(stderr, "usage: measure [--first-wait] PROGRAM\n");
        return 2;
    }
    const char* program = argv[argc - 1];

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("measure: fork");
        return 1;
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        std::fprintf(stderr, "measure: cannot run %s: %s\n", program, std::strerror(errno));
        _exit(127);
    }

    int status = 0;
    rusage usage{};
    if (!first_wait) {
        wait4(pid, &status, 0, &usage);
        return report(Clock::now() - start, usage, ending(status));
    }

    auto last_busy = start;
    auto sampled = start;
    long long cpu = 0;
    for (;;) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            return report(Clock::now() - start, usage, ending(status));
        const auto now = Clock::now();
        const long long cpu_now = cpu_ns(pid);
        // Busy: more than half a core since the last sample. A program waiting
        // for an event, even one that polls every few milliseconds, uses far less.
        if (2 * (cpu_now - cpu) > std::chrono::nanoseconds(now - sampled).count())
            last_busy = now;
        cpu = cpu_now;
        sampled = now;
        const bool waiting = now - last_busy >= QUIET;
        if (waiting || now - start >= GIVE_UP) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return report((waiting ? last_busy : now) - start, usage, waiting ? "waiting" : "timeout");
        }
        std::this_thread::sleep_for(SAMPLE);
    }
}
