#include <gtest/gtest.h>
#include "capture.h"
#include "sqrt_tonelli.h"
TEST(X, Y) { EXPECT_EQ(capture_stdout([]{ run_sqrt_tonelli(36097, 9961); }).size(), 369u); }
