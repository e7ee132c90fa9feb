/*
 * Checks that the word after the program name is returned, and that argc, not argv, decides
 * whether there is one.
 */
#include <gtest/gtest.h>

#include "command_line.h"

namespace {

TEST(FirstArgument, IsTheOneAfterTheProgramName) {
    char program[] = "turnview";
    char path[] = "TURN.BIN";
    char extra[] = "ignored";
    char* argv[] = {program, path, extra, nullptr};
    EXPECT_STREQ(FirstArgument(3, argv), "TURN.BIN");
    EXPECT_EQ(FirstArgument(1, argv), nullptr);
}

}  // namespace
