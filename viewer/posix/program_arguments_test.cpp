/*
 * Checks that ProgramArguments leaves out the first entry, keeps the rest in order, and returns
 * none for a bare program name.
 */
#include <gtest/gtest.h>

#include "program_arguments.h"

namespace {

TEST(ProgramArguments, AreTheOnesAfterTheProgramName) {
    char program[] = "turnview";
    char path[] = "TURN.BIN";
    char extra[] = "ignored";
    char* argv[] = {program, path, extra, nullptr};
    EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{"TURN.BIN", "ignored"}));
    EXPECT_EQ(ProgramArguments(1, argv), std::vector<std::string>{});
}

}  // namespace
