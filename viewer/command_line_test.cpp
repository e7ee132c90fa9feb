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

namespace {

TEST(ParseCommand, OptionsComeFirstAndDoubleDashEndsThem) {
    const struct {
        Arguments arguments;
        CommandKind kind;
        std::string path;
    } cases[] = {
        {{}, CommandKind::View, ""},
        {{""}, CommandKind::View, ""},
        {{"TURN.BIN", "--help"}, CommandKind::View, "TURN.BIN"},
        {{"--help"}, CommandKind::Help, ""},
        {{"-h", "TURN.BIN"}, CommandKind::Help, ""},
        {{"--version"}, CommandKind::Version, ""},
        {{"-V"}, CommandKind::Version, ""},
        {{"--csv", "TURN.BIN"}, CommandKind::Csv, "TURN.BIN"},
        {{"--csv", "-odd.bin"}, CommandKind::Csv, "-odd.bin"},
        {{"--", "-odd-name.bin"}, CommandKind::View, "-odd-name.bin"},
        {{"--", "--help"}, CommandKind::View, "--help"},
        {{"--"}, CommandKind::View, ""},
        {{"/?"}, CommandKind::View, "/?"},
    };
    for (const auto& c : cases) {
        const Command command = ParseCommand(c.arguments, false);
        EXPECT_EQ(command.kind, c.kind) << testing::PrintToString(c.arguments);
        EXPECT_EQ(command.path, c.path) << testing::PrintToString(c.arguments);
    }
    EXPECT_EQ(ParseCommand({"/?"}, true).kind, CommandKind::Help);
}

TEST(ParseCommand, AnyOtherDashArgumentIsAUsageErrorNamingIt) {
    for (const std::string option : {"-", "-x", "--verbose", "--HELP", "-help"}) {
        const Command command = ParseCommand({option, "TURN.BIN"}, false);
        EXPECT_EQ(command.kind, CommandKind::UsageError) << option;
        EXPECT_EQ(command.message, "unknown option '" + option + "' (see 'turnview --help')");
    }
    const Command csv = ParseCommand({"--csv"}, false);
    EXPECT_EQ(csv.kind, CommandKind::UsageError);
    EXPECT_EQ(csv.message, "option '--csv' needs the path of TURN.BIN (see 'turnview --help')");
}

}  // namespace
