/*
 * Pins down how command text becomes a Command. SplitCommandLine cuts one string into arguments,
 * ParseCommand turns arguments into a kind with its path, options, turns or error message, and
 * ParsePlayInterval and ShownWord are tested on their own. The larger tests are tables walked by a
 * loop, so a new case is usually one more row, and the loops print the input to tell rows apart.
 * The tests create no files: a path only has to come back as the word given.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

TEST(SplitCommandLine, SeparatesQuotesAndKeepsBackslashes) {
    EXPECT_EQ(SplitCommandLine("turnview TURN.BIN"), (Arguments{"turnview", "TURN.BIN"}));
    // Runs of spaces and tabs, also at either end, yield no empty arguments. The quotes are
    // dropped but keep the space inside the path, and a backslash is an ordinary character, not an
    // escape.
    EXPECT_EQ(SplitCommandLine("  turnview\t\"C:\\My Games\\TURN.BIN\"  extra "),
              (Arguments{"turnview", "C:\\My Games\\TURN.BIN", "extra"}));
    EXPECT_EQ(SplitCommandLine("turnview \"\""), (Arguments{"turnview", ""}));
    EXPECT_EQ(SplitCommandLine("turnview a\"\"b"), (Arguments{"turnview", "ab"}));
    // A quote only switches quoting on or off, so a doubled one inside quotes closes and reopens
    // them and leaves no quote character: "a " and " b" join with both spaces kept.
    EXPECT_EQ(SplitCommandLine("turnview \"a \"\" b\""), (Arguments{"turnview", "a  b"}));
    EXPECT_EQ(SplitCommandLine("turnview a\"b c\"d"), (Arguments{"turnview", "ab cd"}));
    // Control characters separate words as a space does. Neither x nor y is a hexadecimal digit,
    // so each escape ends after its two digits.
    EXPECT_EQ(SplitCommandLine(std::string("turnview\x01x\x1Fy")),
              (Arguments{"turnview", "x", "y"}));
    EXPECT_EQ(SplitCommandLine("turnview"), (Arguments{"turnview"}));
    // Empty text gives no arguments, not one empty argument.
    EXPECT_EQ(SplitCommandLine(""), Arguments{});
}

}  // namespace

namespace {

// Help wins wherever it stands before "--", and drops the path. The first "--" disappears and
// makes plain words of what follows, so in {"--summary", "--", "--"} the second one is the path.
// For View the first plain word is the path and a later one is ignored, as in {"TURN.BIN", "--",
// "--help"}.
TEST(ParseCommand, OptionsGoAnywhereAndDoubleDashEndsThem) {
    const struct {
        Arguments arguments;
        CommandKind kind;
        std::string path;
    } cases[] = {
        {{}, CommandKind::View, ""},
        {{""}, CommandKind::View, ""},
        {{"TURN.BIN", "--help"}, CommandKind::Help, ""},
        {{"TURN.BIN", "--csv"}, CommandKind::Csv, "TURN.BIN"},
        {{"--csv", "--help"}, CommandKind::Help, ""},
        {{"--", "--csv", "TURN.BIN"}, CommandKind::View, "--csv"},
        {{"TURN.BIN", "--", "--help"}, CommandKind::View, "TURN.BIN"},
        {{"--help"}, CommandKind::Help, ""},
        {{"-h", "TURN.BIN"}, CommandKind::Help, ""},
        {{"--version"}, CommandKind::Version, ""},
        {{"-V"}, CommandKind::Version, ""},
        {{"--csv", "TURN.BIN"}, CommandKind::Csv, "TURN.BIN"},
        {{"--csv", "--", "-odd.bin"}, CommandKind::Csv, "-odd.bin"},
        {{"--timeline", "TURN.BIN"}, CommandKind::Timeline, "TURN.BIN"},
        {{"--summary", "--", "--"}, CommandKind::Summary, "--"},
        {{"--", "-odd-name.bin"}, CommandKind::View, "-odd-name.bin"},
        {{"--", "--help"}, CommandKind::View, "--help"},
        {{"--"}, CommandKind::View, ""},
        {{"/?"}, CommandKind::View, "/?"},
    };
    for (const auto& c : cases) {
        // The second argument decides whether "/?" asks for help. With false it is a plain path,
        // as the last row expects; the check after the loop passes true.
        const Command command = ParseCommand(c.arguments, false);
        EXPECT_EQ(command.kind, c.kind) << testing::PrintToString(c.arguments);
        EXPECT_EQ(command.path, c.path) << testing::PrintToString(c.arguments);
    }
    EXPECT_EQ(ParseCommand({"/?"}, true).kind, CommandKind::Help);
}

TEST(ParseCommand, TheTimelineTakesTwoTurnsAfterItsPathAsGiven) {
    const Command every = ParseCommand({"--timeline", "TURN.BIN"}, false);
    EXPECT_TRUE(every.turns.empty());
    // After "--" the path may start with a dash, and the next two words become the turns. They are
    // kept as typed and not judged here: "summer 1562" stays one argument, and 99 is accepted.
    const Command two =
        ParseCommand({"--me", "yellow", "--timeline", "--", "-T.BIN", "summer 1562", "99"}, false);
    EXPECT_EQ(two.kind, CommandKind::Timeline);
    EXPECT_EQ(two.path, "-T.BIN");
    EXPECT_EQ(two.turns, (Arguments{"summer 1562", "99"}));
    EXPECT_TRUE(two.me.has_value());
    // Options among the turns are options.
    const Command mixed =
        ParseCommand({"--timeline", "TURN.BIN", "first", "--me", "white", "last"}, false);
    EXPECT_EQ(mixed.kind, CommandKind::Timeline);
    EXPECT_EQ(mixed.turns, (Arguments{"first", "last"}));
    EXPECT_TRUE(mixed.me.has_value());
    // Only the timeline compares turns: the CSV still leaves what follows its path alone.
    EXPECT_TRUE(ParseCommand({"--csv", "TURN.BIN", "1562", "1570"}, false).turns.empty());
}

TEST(ParseCommand, AnyOtherDashArgumentIsAUsageErrorNamingIt) {
    // Matching is exact, so upper case, a single dash before a long name and a lone dash are all
    // unknown. The loop variable is a std::string because the expected message is built from it
    // with +.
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

namespace {

using std::chrono::milliseconds;

TEST(ParseCommand, ViewOptionsOnEitherSideOfThePathInAnyOrder) {
    const struct {
        Arguments arguments;
        // Members a row leaves out keep their defaults and the whole struct is compared, so a row
        // also proves that no other option was set. With "--map=shapes" and then "--map", the
        // later one wins and shapes is off again.
        ViewOptions view;
    } cases[] = {
        {{"TURN.BIN"}, {}},
        {{"--map", "TURN.BIN"}, {.map = true}},
        // The map's style only after '=': the next word is the path.
        {{"--map=shapes", "TURN.BIN"}, {.map = true, .shapes = true}},
        {{"--map=tiles", "TURN.BIN"}, {.map = true}},
        {{"--map=shapes", "--map", "TURN.BIN"}, {.map = true}},
        {{"--map", "shapes"}, {.map = true}},
        {{"--at", "1570", "TURN.BIN"}, {.at = "1570"}},
        {{"--at=1570-summer", "TURN.BIN"}, {.at = "1570-summer"}},
        {{"--play", "TURN.BIN"}, {.play = milliseconds(1000)}},
        {{"--play=0.5", "TURN.BIN"}, {.play = milliseconds(500)}},
        // The seconds as the next word, where a path follows it.
        {{"--play", "0.5", "TURN.BIN"}, {.play = milliseconds(500)}},
        {{"--play", "2", "--map", "TURN.BIN"}, {.map = true, .play = milliseconds(2000)}},
        {{"--map", "--at", "1570", "--play=0.5", "TURN.BIN"},
         {.map = true, .at = "1570", .play = milliseconds(500)}},
        {{"--play=2", "--at=last", "--map", "--", "-x.bin"},
         {.map = true, .at = "last", .play = milliseconds(2000)}},
        // After the path as before it; the seconds as the next word where a path came first.
        {{"TURN.BIN", "--map"}, {.map = true}},
        {{"TURN.BIN", "--play", "0.5", "--at", "last"}, {.at = "last", .play = milliseconds(500)}},
    };
    for (const auto& c : cases) {
        const Command command = ParseCommand(c.arguments, false);
        ASSERT_EQ(command.kind, CommandKind::View) << testing::PrintToString(c.arguments);
        EXPECT_EQ(command.view, c.view) << testing::PrintToString(c.arguments);
        // The expected path is worked out from the row: the first argument if that is TURN.BIN,
        // otherwise the last. A row with its path in the middle would need a path column of its
        // own.
        EXPECT_EQ(command.path,
                  c.arguments.front() == "TURN.BIN" ? "TURN.BIN" : c.arguments.back());
    }
    // A number with nothing after it is the path: a file may be called 2.
    const Command numbered = ParseCommand({"--play", "2"}, false);
    EXPECT_EQ(numbered.kind, CommandKind::View);
    EXPECT_EQ(numbered.path, "2");
    // The 2 was used up as the path, so the interval is the default of one second, not 2000 ms.
    EXPECT_EQ(numbered.view.play, milliseconds(1000));
    {}
    const Command summary = ParseCommand({"--summary", "TURN.BIN"}, false);
    EXPECT_EQ(summary.kind, CommandKind::Summary);
    EXPECT_EQ(summary.path, "TURN.BIN");
    EXPECT_EQ(ParseCommand({"--map", "--help"}, false).kind, CommandKind::Help);
}

TEST(ParseCommand, ViewOptionsThatCannotBeUsedAreUsageErrors) {
    // Messages stand here without their closing hint, which the loop appends. An empty argument is
    // no path: {"--play", ""} fails for the missing path, not for bad seconds.
    const std::pair<Arguments, std::string> cases[] = {
        {{"--map"}, "options --map, --at and --play need the path of TURN.BIN"},
        {{"--play", ""}, "options --map, --at and --play need the path of TURN.BIN"},
        {{"--at"}, "option '--at' needs a turn, such as 1570 or 1570-summer"},
        {{"--at=", "TURN.BIN"}, "option '--at' needs a turn, such as 1570 or 1570-summer"},
        {{"--play=0.01", "TURN.BIN"},
         "invalid seconds '0.01' for '--play' (a number from 0.05 to 3600)"},
        {{"--play=fast", "TURN.BIN"},
         "invalid seconds 'fast' for '--play' (a number from 0.05 to 3600)"},
        {{"--map=yes", "TURN.BIN"}, "invalid map style 'yes' for '--map' (tiles or shapes)"},
        {{"--map=", "TURN.BIN"}, "invalid map style '' for '--map' (tiles or shapes)"},
        {{"--csv=yes", "TURN.BIN"}, "option '--csv' takes no value"},
        {{"--map", "--csv", "TURN.BIN"},
         "option '--csv' cannot be combined with --map, --at or --play"},
        {{"--at", "1570", "--summary", "TURN.BIN"},
         "option '--summary' cannot be combined with --map, --at or --play"},
        {{"--summary"}, "option '--summary' needs the path of TURN.BIN"},
        {{"--mapp", "TURN.BIN"}, "unknown option '--mapp'"},
        // The data options never take another option for their path, on either side of it.
        {{"--csv", "--map", "TURN.BIN"},
         "option '--csv' cannot be combined with --map, --at or --play"},
        {{"--summary", "TURN.BIN", "--play"},
         "option '--summary' cannot be combined with --map, --at or --play"},
        {{"--csv", "TURN.BIN", "--summary"}, "options '--csv' and '--summary' cannot be combined"},
        {{"--timeline", "-x", "TURN.BIN"}, "unknown option '-x'"},
        // Two turns compared, or none: one alone, or a third, is a mistake.
        {{"--timeline", "TURN.BIN", "1570"},
         "option '--timeline' compares two turns: give both after the path, as for '--at'"},
        {{"--timeline", "TURN.BIN", "1562", "1570", "1580"},
         "option '--timeline' compares two turns: give both after the path, as for '--at'"},
        {{"--csv", "--"}, "option '--csv' needs the path of TURN.BIN"},
        // The user's word, shown without what would reach the terminal as a command.
        {{"--play=\x1b[2J", "TURN.BIN"},
         "invalid seconds '?[2J' for '--play' (a number from 0.05 to 3600)"},
        {{"--\x9b\xff", "TURN.BIN"},
         "unknown option '--?"
         "?'"},
    };
    for (const auto& [arguments, message] : cases) {
        const Command command = ParseCommand(arguments, false);
        EXPECT_EQ(command.kind, CommandKind::UsageError) << testing::PrintToString(arguments);
        EXPECT_EQ(command.message, message + " (see 'turnview --help')");
    }
}

// The limits apply after rounding to whole milliseconds, halves going up: 0.0495 becomes 50 ms and
// is accepted, 0.04949 becomes 49 ms and is refused. Digits may be missing on one side of the
// point but not on both, and a number too long to be in range gives nullopt.
TEST(ParsePlayInterval, DecimalSecondsToTheMillisecond) {
    const std::pair<const char*, std::optional<milliseconds>> cases[] = {
        {"1", milliseconds(1000)},
        {"0.5", milliseconds(500)},
        {".25", milliseconds(250)},
        {"0.05", milliseconds(50)},
        {"2.125", milliseconds(2125)},
        {"3600", milliseconds(3600000)},
        {"10.", milliseconds(10000)},
        {"0.049", std::nullopt},
        {"0", std::nullopt},
        {"3600.001", std::nullopt},
        // Any number of decimals, rounded to the millisecond.
        {"0.0500", milliseconds(50)},
        {"1.2345", milliseconds(1235)},
        {"1.23449999", milliseconds(1234)},
        {"0.0495", milliseconds(50)},
        {"0.04949", std::nullopt},
        {"0003600", milliseconds(3600000)},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1..2", std::nullopt},
        {"-1", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, interval] : cases) EXPECT_EQ(ParsePlayInterval(text), interval) << text;
}

TEST(ShownWord, WhatCouldReachTheTerminalAsACommandIsAQuestionMark) {
    // In valid UTF-8 a control character becomes one question mark however many bytes it has: C2
    // 9B is a single character. In broken text each byte past ASCII gets its own. The literal is
    // split after \x9b because the escape would otherwise take in the digits 31.
    const std::pair<std::string, std::string> cases[] = {
        {"1570-summer", "1570-summer"},
        {"1570夏", "1570夏"},
        {"\x1b[2J\a", "?[2J?"},
        {"csi\xc2\x9b"
         "31m",
         "csi?31m"},
        // Not UTF-8 (Shift-JIS, or broken): every byte past ASCII.
        {"1570\x89\xC4", "1570??"},
        {"\xc0\xaf", "??"},
        {"cut\xe5\xa4", "cut??"},
    };
    for (const auto& [word, shown] : cases) EXPECT_EQ(ShownWord(word), shown) << word;
}

}  // namespace
