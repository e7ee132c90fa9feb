#include "command_line.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

TEST(SplitCommandLine, SeparatesQuotesAndKeepsBackslashes) {
    EXPECT_EQ(SplitCommandLine("turnview TURN.BIN"), (Arguments{"turnview", "TURN.BIN"}));
    EXPECT_EQ(SplitCommandLine("  turnview\t\"C:\\My Games\\TURN.BIN\"  extra "),
              (Arguments{"turnview", "C:\\My Games\\TURN.BIN", "extra"}));
    EXPECT_EQ(SplitCommandLine("turnview \"\""), (Arguments{"turnview", ""}));
    EXPECT_EQ(SplitCommandLine("turnview a\"\"b"), (Arguments{"turnview", "ab"}));
    EXPECT_EQ(SplitCommandLine("turnview \"a \"\" b\""), (Arguments{"turnview", "a  b"}));
    EXPECT_EQ(SplitCommandLine("turnview a\"b c\"d"), (Arguments{"turnview", "ab cd"}));
    EXPECT_EQ(SplitCommandLine(std::string("turnview\x01x\x1Fy")),
              (Arguments{"turnview", "x", "y"}));
    EXPECT_EQ(SplitCommandLine("turnview"), (Arguments{"turnview"}));
    EXPECT_EQ(SplitCommandLine(""), Arguments{});
}

}  // namespace
