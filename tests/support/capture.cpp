#include "capture.h"

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

// What call writes to stream (whose descriptor is fd), through a temporary file.
std::string capture(std::FILE* stream, int fd, const std::function<void()>& call)
{
    std::fflush(stream);
    std::FILE* sink = std::tmpfile();
    if (sink == nullptr)
        throw std::runtime_error("tmpfile failed");
    const int saved = dup(fd);
    dup2(fileno(sink), fd);
    call();
    std::fflush(stream);
    dup2(saved, fd);
    close(saved);
    return contents_of(sink);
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
