// The real binary's command line: the options a newcomer tries, and the history as CSV read
// back by a CSV reader that is not ours (Python's csv module).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>

#include "history_fixture.h"
#include "outside_tools.h"
#include "process.h"
#include "turn_queries.h"
#include "turnview_process.h"

namespace {

// The history path is passed along with the option to show that the option wins over opening that
// history: the output has to start with the usage text and hold no escape byte.
TEST(Options, HelpAndVersionWriteOnlyTheirTextAndSucceed) {
    for (const std::string option : {"--help", "-h"}) {
        const ProcessResult result = RunTurnview({option, DEMO_HISTORY});
        EXPECT_EQ(result.exitStatus, 0) << option;
        EXPECT_EQ(result.err, "") << option;
        // rfind with a start position of 0 can match at the very beginning and nowhere else, so
        // this is a prefix test: it gives 0 when the text opens with the usage lines and npos
        // otherwise.
        EXPECT_EQ(
            result.out.rfind(
                "Usage: turnview [--me COLOUR] [--map[=STYLE]] [--at WHEN] [--play[=SECONDS]]\n"
                "                [PATH]\n",
                0),
            0U)
            << option;
        for (const char* part : {"Space", "Backspace", "Esc", "Exit status", "man turnview",
                                 "--map[=STYLE]", "--at WHEN", "--play", "--summary PATH",
                                 "--chronicle PATH", "--me COLOUR", "--lang LANG"}) {
            EXPECT_NE(result.out.find(part), std::string::npos) << part;
        }
        EXPECT_EQ(result.out.find('\x1B'), std::string::npos) << "a colour or a clear";
    }
}

// The version, and the GNU build id that names the debug file a failure report's addresses are
// resolved against: the one readelf reads from the binary itself.
TEST(Options, VersionNamesTheBuildId) {
    NEED_TOOLS("readelf");
    const ProcessResult notes = RunProcess({ToolPath("readelf"), "-n", Turnview});
    const std::string label = "Build ID: ";
    const std::size_t at = notes.out.find(label);
    ASSERT_NE(at, std::string::npos) << notes.out;
    // Forty characters are the hex digits of a 20-byte build id, which is how long a SHA-1 one is.
    // An id of another length would be cut short or run on into the next line here, and the
    // comparison below would fail.
    const std::string id = notes.out.substr(at + label.size(), 40);
    for (const std::string option : {"--version", "-V"}) {
        const ProcessResult result = RunTurnview({option});
        EXPECT_EQ(result.exitStatus, 0) << option;
        // The literals around TURNVIEW_VERSION are joined at compile time, so the macro has to
        // expand to a string literal.
        EXPECT_EQ(result.out, "turnview " TURNVIEW_VERSION " (build id " + id + ")\n") << option;
        EXPECT_EQ(result.err, "") << option;
    }
}

// A usage error has status 2, apart from the 217 that TextOptions expects for a file that cannot
// be used. The messages are compared whole, so any extra line on standard error fails too.
TEST(Options, UnknownOnesAreUsageErrorsAndWriteNothingElse) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-x"}, "turnview: unknown option '-x' (see 'turnview --help')\n"},
        {{"-"}, "turnview: unknown option '-' (see 'turnview --help')\n"},
        {{"--colour", DEMO_HISTORY},
         "turnview: unknown option '--colour' (see 'turnview --help')\n"},
        {{"--csv"},
         "turnview: option '--csv' needs the path of TURN.BIN (see 'turnview --help')\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProcessResult result = RunTurnview(arguments, {.input = "\x1B"});
        EXPECT_EQ(result.exitStatus, 2) << message;
        EXPECT_EQ(result.out, "") << message;
        EXPECT_EQ(result.err, message);
    }
}

// The first run goes through a shell because the file name must be relative: an absolute path
// begins with a slash and could not be mistaken for an option. The shell execs the program, so the
// exit status is the program's own.
TEST(Options, DoubleDashReachesAFileNamedLikeAnOptionAndLaterPathsAreIgnored) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(2);
    dir.Write("-odd-name.bin", image.bytes);
    // Two turns are recorded, spring and summer of the first year. The blank steps from the first
    // to the second, which is why summer is looked for, and Esc then ends the run.
    const ProcessResult odd = RunProcess(
        {"/bin/sh", "-c", "cd '" + dir.Path() + "' && exec " + Turnview + " -- -odd-name.bin"},
        {.input = " \x1B"});
    EXPECT_EQ(odd.exitStatus, 0) << odd.err;
    EXPECT_NE(odd.out.find("1551年  夏"), std::string::npos);
    // The second path names a file this test never creates, so status 0 and the first turn on
    // screen show that the first path was the one used.
    const ProcessResult later = RunTurnview({DEMO_HISTORY, "NONE.BIN"}, {.input = "\x1B"});
    EXPECT_EQ(later.exitStatus, 0);
    EXPECT_NE(later.out.find("1551年  春"), std::string::npos);
    // An option after the path is an option still.
    const ProcessResult help = RunTurnview({DEMO_HISTORY, "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: turnview")) << help.out;
}

// The options --help lists: the first word of each of its lines that begins with two blanks
// and a dash ("  --map", "  -h, --help": both).
std::vector<std::string> OptionsOfHelp(const std::string& help) {
    std::vector<std::string> options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Description lines, and continuation lines indented further, do not start with exactly
        // this prefix and are passed over.
        if (!line.starts_with("  -")) continue;
        std::istringstream words(line);
        // Reading stops at the first word without a dash, so an argument name or the description
        // is not taken for an option: "  --at WHEN" gives just "--at".
        for (std::string word; words >> word && word.starts_with('-');) {
            if (word.ends_with(',')) word.pop_back();
            // An optional argument is cut off at its bracket, so "--map[=STYLE]" becomes "--map".
            // Without a bracket find returns npos and substr keeps the whole word.
            options.push_back(word.substr(0, word.find('[')));
        }
    }
    return options;
}

// A file that cannot be opened gives an empty string, which the caller has to check. Removing the
// backslash of each "\-" turns "\-\-map" into "--map", so one search text serves the READMEs and
// the manuals alike.
std::string DocumentText(const std::string& name) {
    std::ifstream file(std::string(SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    std::string whole = text.str();
    // The manual writes a dash as \-.
    for (std::size_t at; (at = whole.find("\\-")) != std::string::npos;) whole.erase(at, 1);
    return whole;
}

// --help in the reader's language, with --lang before or after it or by the locale: the
// Japanese names every option the English does, and stands alone.
TEST(Options, HelpInTheReadersLanguage) {
    // The English help is the reference list. Were it parsed as empty, the loop over options below
    // would check nothing; the minimum count in the Documentation test guards against that.
    const std::vector<std::string> options = OptionsOfHelp(RunTurnview({"--help"}).out);
    for (const ProcessResult& japanese :
         {RunTurnview({"--help", "--lang", "ja"}), RunTurnview({"--lang=ja", "-h"}),
          RunTurnview({"--help"}, {.env = {{"LC_ALL", "ja_JP.UTF-8"}}})}) {
        EXPECT_EQ(japanese.exitStatus, 0);
        EXPECT_TRUE(japanese.out.starts_with("使い方: turnview")) << japanese.out;
        EXPECT_EQ(japanese.out.find("Usage:"), std::string::npos);
        EXPECT_NE(japanese.out.find("man -L ja turnview"), std::string::npos);
        for (const std::string& option : options) {
            EXPECT_NE(japanese.out.find(option), std::string::npos) << option;
        }
    }
    const std::string both = RunTurnview({"--help", "--lang", "ja+en"}).out;
    EXPECT_TRUE(both.starts_with("使い方: turnview")) << both;
    // The leading line feed requires the English help to start on a line of its own after the
    // Japanese.
    EXPECT_NE(both.find("\nUsage: turnview"), std::string::npos) << both;
}

// Everything --help names, each README and each manual name too: every option, and every key
// in the words of each document's language.
TEST(Documentation, EveryOptionAndKeyOfHelpIsInBothReadmesAndBothManuals) {
    const ProcessResult help = RunTurnview({"--help"});
    const std::vector<std::string> options = OptionsOfHelp(help.out);
    // A lower bound, so that a change in the layout of --help that OptionsOfHelp cannot read fails
    // here instead of leaving the loops below with nothing to compare. New options do not break
    // it.
    EXPECT_GE(options.size(), 14U) << help.out;
    // A key as --help says it, and as README.md, README.ja.md, the manual and the Japanese
    // manual do.
    const std::vector<std::array<std::string, 5>> keys = {
        {"Space", "Space", "スペース", "Space", ".B スペース"},
        {"Backspace", "Backspace", "バックスペース", "Backspace", ".B バックスペース"},
        {"Esc", "Esc", "Esc", "Esc", ".B Esc"},
        {"Right, Left", "Right, Left", "→ ←", "Right", ".B → ←"},
        {"Down, Up", "Down, Up", "↓ ↑", "Down", ".B ↓ ↑"},
        {"PgDn, PgUp", "Page Down, Page Up", "Page Down / Page Up", "Page Down",
         ".B Page Down / Page Up"},
        {"Home, End", "Home, End", "Home / End", "Home", ".B Home / End"},
        {"g ", "| g |", "| g |", ".B g\n", ".B g\n"},
        {"c ", "| c |", "| c |", ".B c\n", ".B c\n"},
        {"P ", "| P |", "| P |", ".B P\n", ".B P\n"},
    };
    const std::string documents[] = {"README.md", "README.ja.md", "docs/turnview.1.in",
                                     "docs/turnview.ja.1.in"};
    // The index picks both the document and its column in keys, so the two orders must agree: d =
    // 2 is docs/turnview.1.in and reads key[3]. A new document needs a new column at the same
    // place.
    for (std::size_t d = 0; d < std::size(documents); ++d) {
        SCOPED_TRACE(documents[d]);
        const std::string text = DocumentText(documents[d]);
        // An unreadable document ends the whole test here, rather than adding a failure for each
        // option and key.
        ASSERT_FALSE(text.empty());
        for (const std::string& option : options) {
            EXPECT_NE(text.find(option), std::string::npos) << option;
        }
        // One-letter keys are searched with their surroundings, a table cell or a whole .B line,
        // because a bare "g" would be found in almost any text.
        for (const auto& key : keys) {
            EXPECT_NE(help.out.find("  " + key[0]), std::string::npos) << key[0];
            EXPECT_NE(text.find(key[d + 1]), std::string::npos) << key[d + 1];
        }
    }
}

// A CSV file's rows and fields as Python's csv module reads them.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path, const char* encoding) {
    // The rows come back joined by the control characters 1E and 1F, which need no quoting: rows
    // a,b and c,d arrive as a 1F b 1E c 1F d. Opening with newline='' hands the line ends to the
    // csv module unchanged, and strict=True makes it raise an error on malformed input.
    const char* script =
        "import csv, sys\n"
        "with open(sys.argv[1], newline='', encoding=sys.argv[2]) as f:\n"
        "    rows = list(csv.reader(f, strict=True))\n"
        "sys.stdout.write('\\x1e'.join('\\x1f'.join(row) for row in rows))\n";
    // Python writes UTF-8 whatever encoding it read, so fields from a cp932 file can be compared
    // with the same literals as those from a UTF-8 one.
    const ProcessResult parsed = RunProcess({ToolPath("python3"), "-c", script, path, encoding},
                                            {.env = {{"PYTHONIOENCODING", "utf-8"}}});
    EXPECT_EQ(parsed.err, "");
    std::vector<std::vector<std::string>> rows;
    // Without this, empty output would come back as one row with one empty field.
    if (parsed.out.empty()) return rows;
    // The row under construction holds at least one field at all times, so back() below is valid
    // and an empty field is kept as an empty string.
    std::vector<std::string> row(1);
    for (const char c : parsed.out) {
        if (c == '\x1e') {
            rows.push_back(row);
            row.assign(1, "");
        } else if (c == '\x1f') {
            row.emplace_back();
        } else {
            row.back() += c;
        }
    }
    // The separators stand between rows and not after the last one, so the last row is still
    // pending when the loop ends.
    rows.push_back(row);
    return rows;
}

// The generator is seeded by the caller, so a failing history can be produced again. The random
// fill comes first, because it would overwrite the recorded turns and the ranks set after it.
HistoryImage RandomHistory(std::size_t recordedTurns, unsigned seed) {
    std::mt19937 random(seed);
    HistoryImage image;
    for (auto& byte : image.bytes) byte = static_cast<std::uint8_t>(random());
    image.RecordTurns(recordedTurns);
    for (std::size_t turn = 0; turn < recordedTurns; ++turn) {
        // The remainder is 0 to 254, so the rank is 1 to 255: it fits a byte and is never zero.
        image.SetRank(turn, static_cast<std::uint8_t>(1 + random() % 255));
    }
    return image;
}

// The expected values are asked of the decoded record through the query functions, turn by turn,
// and compared as decimal text. A failed ASSERT leaves this function but not the test that called
// it.
void ExpectRowsMatchTheRecord(const std::vector<std::vector<std::string>>& rows,
                              const TurnRecord& record, std::size_t recordedTurns) {
    const char* const seasonNames[4] = {"春", "夏", "秋", "冬"};
    // One header row comes before the turns, so a history without turns still has one row.
    ASSERT_EQ(rows.size(), recordedTurns + 1);
    const std::vector<std::string>& header = rows[0];
    // Seven columns describe the turn itself, and one for each province follows, so province p is
    // in column 7 + p.
    ASSERT_EQ(header.size(), 7U + ProvinceCount);
    EXPECT_EQ(header[0], "year");
    EXPECT_EQ(header[6], "rank");
    EXPECT_EQ(header[7], "北陸奥");
    EXPECT_EQ(header[12], "常陸");  // without the spaces that pad it on screen
    EXPECT_EQ(header[7 + 66], "薩摩");
    for (std::size_t turn = 0; turn < recordedTurns; ++turn) {
        const std::vector<std::string>& row = rows[turn + 1];
        // Four turns make a year: turn 5 is season index 1 of FirstYear + 1, written as season 2
        // and 夏.
        const auto year = static_cast<std::uint16_t>(FirstYear + turn / 4);
        const auto season = static_cast<std::uint8_t>(turn % 4);
        // This has to stop the function, since the lines below index the row up to the header's
        // length.
        ASSERT_EQ(row.size(), header.size()) << turn;
        EXPECT_EQ(row[0], std::to_string(year));
        EXPECT_EQ(row[1], std::to_string(season + 1));  // counted from 1, as --at reads it
        EXPECT_EQ(row[2], seasonNames[season]);
        EXPECT_EQ(row[3], std::to_string(UnshownWordAt(record, year, season)));
        EXPECT_EQ(row[4], std::to_string(KokudakaAt(record, year, season)));
        // Whole-number division: the last digit is dropped, not rounded.
        EXPECT_EQ(row[5], std::to_string(KokudakaAt(record, year, season) / 10));
        EXPECT_EQ(row[6], std::to_string(RankAt(record, year, season)));
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            EXPECT_EQ(row[7 + p], std::to_string(ProvinceStateAt(record, year, season, p)));
        }
    }
}

TEST(CsvExport, EveryRecordedTurnFieldByFieldInEitherCharset) {
    NEED_TOOLS("python3");
    TempDir dir;
    // Each pair is the locale the program runs under and the name of the Python codec that must be
    // able to read the result.
    const std::pair<const char*, const char*> charsets[] = {{"C.UTF-8", "utf-8"},
                                                            {"ja_JP.SJIS", "cp932"}};
    // No turns gives a header alone, 5 turns cross into a second year, and 288 fill 72 years.
    for (const std::size_t turns : {0, 1, 5, 288}) {
        const HistoryImage image = RandomHistory(turns, static_cast<unsigned>(turns));
        const std::string history = dir.Write("TURN.BIN", image.bytes);
        for (const auto& [locale, encoding] : charsets) {
            SCOPED_TRACE(std::to_string(turns) + " turns, " + locale);
            const ProcessResult result =
                RunTurnview({"--csv", history}, {.env = {{"LC_ALL", locale}}});
            EXPECT_EQ(result.exitStatus, 0);
            EXPECT_EQ(result.err, "");
            // RFC 4180 rows end in CRLF, every one of them.
            EXPECT_EQ(result.out.substr(result.out.size() - 2), "\r\n");
            std::size_t lineFeeds = 0;
            for (std::size_t at = 0; (at = result.out.find('\n', at)) != std::string::npos; ++at) {
                ++lineFeeds;
                EXPECT_EQ(result.out[at - 1], '\r') << "a row ending in a bare LF at " << at;
            }
            // Counting line feeds as rows works because no field holds a line break: the header
            // and one row for each turn.
            EXPECT_EQ(lineFeeds, turns + 1);
            // The output is stored byte for byte, so Python sees the same encoding and line ends
            // that the program wrote.
            const std::string csv = dir.Write(
                "out.csv", std::vector<std::uint8_t>(result.out.begin(), result.out.end()));
            ExpectRowsMatchTheRecord(ReadCsv(csv, encoding), image.Decoded(), turns);
        }
    }
}

// A file the text options cannot use is said in one line that names it and what is wrong,
// with no addresses; the status is the failure's, and nothing goes to standard output.
TEST(TextOptions, AFileThatCannotBeUsedIsOneLineInTheUsersWords) {
    TempDir dir;
    // A thousand zero bytes, fewer than the 6,264 the message asks for.
    const std::string shortFile = dir.Write("SHORT.BIN", std::vector<std::uint8_t>(1000));
    const std::string empty = dir.Write("EMPTY.BIN", std::vector<std::uint8_t>());
    const struct {
        std::string path, says;
    } cases[] = {
        {shortFile, "the file is too short for a turn history: 1,000 bytes, 6,264 needed"},
        {empty, "the file is empty: 0 bytes, 6,264 needed"},
        {dir.Path() + "/NONE.BIN", "there is no such file"},
        {"/nonexistent/TURN.BIN", "a folder on the path does not exist, or the name is too long"},
        {dir.Path(), "this is a folder, not a file"},
    };
    for (const char* option : {"--csv", "--summary", "--timeline"}) {
        for (const auto& c : cases) {
            const ProcessResult run = RunTurnview({option, c.path});
            EXPECT_EQ(run.exitStatus, 217) << option << " " << c.path;
            EXPECT_EQ(run.out, "");
            // Comparing the whole of standard error also shows that the message is a single line,
            // with the path exactly as it was given.
            EXPECT_EQ(run.err, "turnview: " + c.path + ": " + c.says + "\n") << option;
        }
    }
    // The viewer itself keeps its report.
    const ProcessResult viewer = RunTurnview({shortFile});
    EXPECT_EQ(viewer.exitStatus, 217);
    // Just this line is searched for, so the rest of the viewer's report may change without
    // breaking the test.
    EXPECT_NE(viewer.err.find("EInOutError: Read past end of file\n"), std::string::npos);
}

TEST(CsvExport, HeadEndsItCleanly) {
    // head passes on ten bytes, "year,seaso", and echo adds the status. With pipefail that status
    // is 0 only if the program succeeded as well as head; plain sh may not have pipefail, hence
    // bash.
    const ProcessResult head = RunProcess({"/bin/bash", "-c",
                                           "set -o pipefail; " + Turnview + " --csv " +
                                               DEMO_HISTORY + " | head -c 10; echo \" $?\""});
    EXPECT_EQ(head.out, "year,seaso 0\n");
    EXPECT_EQ(head.err, "");
    // A reader already gone when the CSV is written: the write fails, quietly.
    const ProcessResult gone = RunProcess({"/bin/bash", "-c",
                                           "set -o pipefail; { sleep 0.2; exec " + Turnview +
                                               " --csv " + DEMO_HISTORY + "; } | true; echo $?"});
    EXPECT_EQ(gone.out, "0\n");
    EXPECT_EQ(gone.err, "");
}

}  // namespace
