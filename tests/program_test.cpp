// The real turnview binary run through pipes: what it writes, what it reports, how it ends.
#include <gtest/gtest.h>

#include <sstream>

#include "history_fixture.h"
#include "outside_tools.h"
#include "process.h"
#include "shift_jis.h"
#include "turnview_process.h"

namespace {

// The first bytes a run writes, ahead of loading the history: a failed load leaves exactly these
// on stdout, and a finished replay ends with them again.
const std::string White = "\x1B[97m";

const std::string InstructionUtf8 =
    "\x1B[97m\x1B[2J\x1B[1;1H"
    "コマンドラインに TURN.BIN のパスを指定せよ。\r\n"
    "\r\n"
    "\x1B[32mEnterで終了\r\n";

// The same screen in another charset, its texts converted by the platform's converter.
std::string InstructionIn(const char* codeset) {
    // Only the two texts go through the converter. The escape sequences and line ends are ASCII
    // and are joined on unconverted.
    return "\x1B[97m\x1B[2J\x1B[1;1H" +
           InCodeset("コマンドラインに TURN.BIN のパスを指定せよ。", codeset) + "\r\n\r\n\x1B[32m" +
           InCodeset("Enterで終了", codeset) + "\r\n";
}

// Built during static initialisation, so the conversion runs before the first test starts.
const std::string InstructionShiftJis = InstructionIn("SHIFT_JIS");

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one byte after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa". The escape sequences counted here cannot overlap, as ESC stands only
    // at their start.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(InstructionScreen, NoOrAnEmptyArgumentShowsItAndWaitsForEnter) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        const ProcessResult result = RunTurnview(arguments, {.input = "\n"});
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, InstructionUtf8);
        EXPECT_EQ(result.err, "");
    }
}

TEST(InstructionScreen, ShiftJisLocalesGetTheTextsAsTheyStand) {
    for (const char* locale : {"ja_JP.SJIS", "ja_JP.Shift_JIS", "ja_JP.cp932"}) {
        const ProcessResult result = RunTurnview({}, {.input = "\n", .env = {{"LC_ALL", locale}}});
        EXPECT_EQ(result.out, InstructionShiftJis) << locale;
    }
    // POSIX treats an empty LC_ALL as unset, which lets LANG choose the charset.
    const ProcessResult byLang =
        RunTurnview({}, {.input = "\n", .env = {{"LC_ALL", ""}, {"LANG", "ja_JP.SJIS"}}});
    EXPECT_EQ(byLang.out, InstructionShiftJis);
}

TEST(InstructionScreen, EveryLocaleCharsetThatHoldsTheTexts) {
    const std::string eucJp = InstructionIn("EUC-JP");
    const std::pair<const char*, std::string> cases[] = {
        {"ja_JP.eucJP", eucJp},
        {"ja_JP.ujis", eucJp},
        {"ja_JP.PCK", InstructionShiftJis},
        {"C", InstructionUtf8},  // ASCII cannot hold them: UTF-8
        {"POSIX", InstructionUtf8},
        {"en_US.ISO-8859-1", InstructionUtf8},
    };
    for (const auto& [locale, expected] : cases) {
        const ProcessResult result = RunTurnview({}, {.input = "\n", .env = {{"LC_ALL", locale}}});
        EXPECT_EQ(result.out, expected) << locale;
    }
}

TEST(InstructionScreen, EndOfInputEndsNormallyAndAClosedInputIsReported) {
    const ProcessResult atEnd = RunTurnview({});
    EXPECT_EQ(atEnd.exitStatus, 0);
    EXPECT_EQ(atEnd.out, InstructionUtf8);
    // A closed descriptor is an error, unlike a pipe that has run dry. The text is searched for
    // rather than compared whole, because the report also holds code addresses.
    const ProcessResult closed = RunTurnview({}, {.closeInput = true});
    EXPECT_EQ(closed.exitStatus, 217);
    EXPECT_NE(closed.err.find("EInOutError: Invalid file handle\n"), std::string::npos);
}

// A '$' and at least eight upper-case hex digits: "$0040A1B2" passes, "$40A1B2" is too short. The
// size is tested first, so an empty text never reaches text[0].
bool IsCodeAddress(const std::string& text) {
    return text.size() >= 9 && text[0] == '$' &&
           text.find_first_not_of("0123456789ABCDEF", 1) == std::string::npos;
}

// getline drops the line ends, and a final newline adds no line: "a\n" gives one line, "a\n\n"
// gives "a" and an empty one. ExpectReport relies on that to see the closing empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The report's exact shape: where, what, the call stack from the same address, an empty line,
// and nothing after it.
void ExpectReport(const ProcessResult& result, const std::string& message) {
    EXPECT_EQ(result.exitStatus, 217);
    const std::string opening = "An unhandled exception occurred at ";
    std::vector<std::string> lines = Lines(result.err);
    // The opening, the message, the first address and the empty line make four, so the indexing
    // below stays in range. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(lines.size(), 4U) << result.err;
    ASSERT_EQ(lines[0].rfind(opening, 0), 0U) << result.err;
    // Cuts off the opening and the final colon: with 35 characters of opening, a 45-character line
    // gives the 9 of "$0040A1B2".
    const std::string where = lines[0].substr(opening.size(), lines[0].size() - opening.size() - 1);
    EXPECT_TRUE(IsCodeAddress(where)) << where;
    EXPECT_EQ(lines[0].back(), ':');
    EXPECT_EQ(lines[1], "EInOutError: " + message);
    EXPECT_EQ(lines[2], "  " + where);
    // Further stack frames are optional: with four lines the loop does not run. A second empty
    // line at the end would fail here, as it is no address.
    for (std::size_t i = 3; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].rfind("  ", 0) == 0 && IsCodeAddress(lines[i].substr(2))) << lines[i];
    }
    EXPECT_EQ(lines.back(), "");
    EXPECT_TRUE(result.err.ends_with("\n\n")) << result.err;
}

TEST(FailureReport, LoadFailuresWriteOnlyTheStartColour) {
    TempDir dir;
    // This file exists and opens, so its failure has to come from reading.
    const std::string shortFile = dir.Write("short.bin", std::vector<std::uint8_t>(6263));
    const std::pair<std::string, std::string> cases[] = {
        {dir.Path() + "/missing.bin", "File not found"},
        {dir.Path() + "/nowhere/TURN.BIN", "Invalid filename"},
        {dir.Path(), "Access denied"},
        {shortFile, "Read past end of file"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        const ProcessResult result = RunTurnview({path});
        ExpectReport(result, message);
        EXPECT_EQ(result.out, White);
    }
}

TEST(FailureReport, WriteFailuresAreReportedNotSilent) {
    ExpectReport(RunTurnview({DEMO_HISTORY}, {.stdoutTarget = StdoutTarget::DevFull}), "Disk Full");
    ExpectReport(RunTurnview({}, {.stdoutTarget = StdoutTarget::Closed}), "Invalid file handle");
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process without
    // a word. Signal 0 shows that the program exited by itself, and 032 is EPIPE, 32 on Linux.
    const ProcessResult broken =
        RunTurnview({DEMO_HISTORY}, {.input = "\x1B", .stdoutTarget = StdoutTarget::BrokenPipe});
    EXPECT_EQ(broken.signal, 0);
    ExpectReport(broken, "Unknown Run-Time error : 032");
}

TEST(FailureReport, TheFirstAddressResolvesToOurSource) {
    NEED_TOOLS("addr2line");
    const ProcessResult result = RunTurnview({"/nonexistent/dir/TURN.BIN"});
    const std::string firstLine = Lines(result.err).at(0);
    const std::size_t dollar = firstLine.find('$');
    ASSERT_NE(dollar, std::string::npos);
    // Drops the '$' and the final colon, so "$0040A1B2:" becomes "0x0040A1B2". addr2line takes
    // addresses as the binary file has them, so a reported address shifted by a load offset would
    // not resolve.
    const std::string address = "0x" + firstLine.substr(dollar + 1, firstLine.size() - dollar - 2);
    const ProcessResult where = RunProcess({ToolPath("addr2line"), "-e", Turnview, address});
    EXPECT_NE(where.out.find("/turnrecord/posix/record_file.cpp:"), std::string::npos)
        << address << " " << where.out;
}

TEST(PipedReplay, KeyBytesInScreenBytesOut) {
    const ProcessResult result =
        RunTurnview({DEMO_HISTORY, "ignored second argument"}, {.input = "   \x1B"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    const std::string start = White + "\x1B[2J\x1B[1;1H";
    EXPECT_EQ(result.out.substr(0, start.size()), start);
    // One clear, then four screens: spring to winter 1551.
    EXPECT_EQ(Count(result.out, "\x1B[2J"), 1U);
    // The cursor goes home once after the clear and once for each of the four screens.
    EXPECT_EQ(Count(result.out, "\x1B[1;1H"), 5U);
    const std::size_t lastScreen = result.out.rfind("\x1B[1;1H");
    const std::string winter = "\x1B[1;1H1551年  冬\r\n";
    EXPECT_EQ(result.out.compare(lastScreen, winter.size(), winter), 0);
    EXPECT_EQ(result.out.substr(result.out.size() - 5), White);
    EXPECT_EQ(Count(result.out, "\a"), 0U);  // no bell into a pipe
}

TEST(PipedReplay, EndOfInputEndsLikeEsc) {
    const ProcessResult result = RunTurnview({DEMO_HISTORY}, {.input = "  "});
    EXPECT_EQ(result.exitStatus, 0);
    // Two spaces lead from spring to autumn: three screens, plus the move home after the clear.
    EXPECT_EQ(Count(result.out, "\x1B[1;1H"), 4U);
}

TEST(PipedReplay, APathWithSpacesIsUsedWhole) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(3);
    const std::string path = dir.Write("my history.bin", image.bytes);
    const ProcessResult result = RunTurnview({path}, {.input = "\x1B"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("1551年  春"), std::string::npos);
}

}  // namespace
