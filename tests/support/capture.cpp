#include "capture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Plain text, no std::error_category: the error may come when no descriptor
// is left, which the sanitizers' checks of a virtual call would need.
[[noreturn]] void fail(const char* what, int error)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(error));
}

// What call writes to stream (whose descriptor is fd), through a temporary
// file. A descriptor that cannot be saved or redirected is an error before
// the call; one that cannot be put back, after it.
std::string capture(std::FILE* stream, int fd, const std::function<void()>& call)
{
    std::fflush(stream);
    std::FILE* sink = std::tmpfile();
    if (sink == nullptr)
        throw std::runtime_error("tmpfile failed");
    const int saved = dup(fd);
    if (saved < 0) {
        const int error = errno;
        std::fclose(sink);
        fail("dup", error);
    }
    if (dup2(fileno(sink), fd) < 0) {
        const int error = errno;
        close(saved);
        std::fclose(sink);
        fail("dup2", error);
    }
    call();
    std::fflush(stream);
    const int restored = dup2(saved, fd);
    const int error = errno;
    close(saved);
    if (restored < 0) {
        std::fclose(sink);
        fail("dup2", error);
    }
    return contents_of(sink);
}

// One line on standard error and the child's end, with a status no tested
// body returns.
[[noreturn]] void child_failure(const char* what)
{
    const std::string line = std::string("child set-up: ") + what + ": " + std::strerror(errno) + "\n";
    (void)!write(STDERR_FILENO, line.data(), line.size());
    _exit(child_setup_failed);
}

} // namespace

std::string contents_of(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

std::string capture_stdout(const std::function<void()>& call)
{
    return capture(stdout, STDOUT_FILENO, call);
}

std::string capture_stderr(const std::function<void()>& call)
{
    return capture(stderr, STDERR_FILENO, call);
}

void child_redirect(int source, int fd)
{
    if (dup2(source, fd) < 0)
        child_failure("dup2");
}

int child_open(const char* path, int flags)
{
    const int fd = open(path, flags);
    if (fd < 0)
        child_failure(path);
    return fd;
}
