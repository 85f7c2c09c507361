/*
 * Writes the program to a temporary file, runs gp on it through a shell pipe and splits the output
 * into lines.
 */
#include "gp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

std::vector<std::string> gp_lines(const std::string& program)
{
    char path[] = "/tmp/bignum_gp_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        ADD_FAILURE() << "no temporary file for gp";
        return {};
    }
    close(fd);
    // The unnamed stream is flushed and closed at the end of this statement, before gp reads the
    // file.
    std::ofstream(path) << program << "\nquit\n";
    const std::string command = std::string("timeout 60 gp -q -f -D parisize=200000000 < ") + path + " 2>&1";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    const int status = pclose(pipe);
    std::remove(path);
    EXPECT_EQ(status, 0) << "gp failed on:\n" << program;
    // 2>&1 merged standard error into the pipe, so gp's *** messages are among these lines.
    for (const std::string& l : lines)
        EXPECT_EQ(l.find("***"), std::string::npos) << "gp: " << l;
    return lines;
}
