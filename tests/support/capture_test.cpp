// The in-process capture of standard output: what the call prints, standard
// output put back after it, and an error rather than a lost transcript when
// its descriptor cannot be saved.
#include <cstdio>
#include <string>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "capture.h"

namespace {

TEST(CaptureStdout, ReturnsWhatTheCallPrintedAndPutsStandardOutputBack)
{
    EXPECT_EQ(capture_stdout([] { std::printf("one %d\n", 2); }), "one 2\n");
    EXPECT_EQ(capture_stdout([] { std::printf("x"); }), "x");
}

// The descriptor limit set just above the lowest free descriptor: the
// temporary file takes that one, and no descriptor is left for the copy of
// standard output. The capture fails before the call and leaves standard
// output as it was.
TEST(CaptureStdout, ADescriptorThatCannotBeSavedIsAnErrorBeforeTheCall)
{
    struct rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowest_free = dup(STDIN_FILENO);
    ASSERT_GE(lowest_free, 0);
    close(lowest_free);
    struct rlimit tight = before;
    tight.rlim_cur = static_cast<rlim_t>(lowest_free) + 1;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    bool called = false;
    bool refused = false;
    try {
        capture_stdout([&called] { called = true; });
    } catch (const std::runtime_error&) {
        refused = true;
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(called);
    EXPECT_EQ(capture_stdout([] { std::printf("after"); }), "after");
}

} // namespace
