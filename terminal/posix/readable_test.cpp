#include "readable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

namespace {

class Pipe : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
    void TearDown() override {
        close(fds_[0]);
        close(fds_[1]);
    }
    int fds_[2] = {-1, -1};
};

TEST_F(Pipe, TellsWhichCanBeReadAndWhenTheTimeRunsOut) {
    EXPECT_EQ(WaitReadable({fds_[0], -1}, 10).ready, 0);
    ASSERT_EQ(write(fds_[1], "x", 1), 1);
    const Readable readable = WaitReadable({-1, fds_[0]}, -1);
    EXPECT_EQ(readable.ready, 1);
    EXPECT_FALSE(readable.which[0]);
    EXPECT_TRUE(readable.which[1]);
}

// A descriptor poll cannot watch (as macOS's poll a terminal) is waited for with select, which
// here finds it closed and says so rather than waiting.
TEST_F(Pipe, ADescriptorPollCannotWatchGoesToSelect) {
    const int closed = dup(fds_[0]);
    ASSERT_GE(closed, 0);
    close(closed);
    const Readable readable = WaitReadable({closed, fds_[0]}, 1000);
    EXPECT_EQ(readable.ready, -1);
    EXPECT_EQ(errno, EBADF);
}

}  // namespace
