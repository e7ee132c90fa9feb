// The options that show the whole campaign, run as a user runs them: --at's first screens and
// its mistakes, --map, --summary against the history's own CSV, and --play in a terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>

#include "history_fixture.h"
#include "province_map.h"
#include "province_names.h"
#include "shift_jis.h"
#include "turn_queries.h"
#include "turnview_process.h"
#include "viewer_in_terminal.h"
#include "virtual_screen.h"

namespace {

// Bright white text, a full clear, then the cursor sent home twice. The first screen must begin
// with exactly these bytes, so a message or stray byte written ahead of the drawing fails the
// comparison.
const std::string Start = "\x1B[97m\x1B[2J\x1B[1;1H\x1B[1;1H";

// Recorded turns up to winter 1607, each turn's kokudaka its index in ten-thousands.
std::string Campaign(TempDir& dir, std::size_t turns = 228) {
    // The default of 228 turns is 57 years of four seasons, 1551 to 1607. Passing fewer gives a
    // shorter campaign whose last turn moves back accordingly: 40 turns end in winter 1560.
    HistoryImage image;
    image.RecordTurns(turns);
    for (std::size_t turn = 0; turn < turns; ++turn) {
        // The stored unit is a thousand koku, so index 227 is stored as 2270 and shown as 227万石. A
        // figure on screen therefore tells which turn it was read from.
        image.SetKokudaka(turn, static_cast<std::uint16_t>(turn * 10));
    }
    return dir.Write("TURN.BIN", image.bytes);
}

// The first screen's two figure rows, as the terminal shows them.
std::pair<std::string, std::string> FirstScreen(const ProcessResult& result) {
    VirtualScreen screen;
    screen.Feed(result.out);
    // Row 0 holds the date and row 2 the kokudaka, cut before its unit. If the unit is not there,
    // find gives npos and the whole row is kept, so the failure message shows what was drawn
    // instead.
    return {screen.RowText(0), screen.RowText(2).substr(0, screen.RowText(2).find("万石"))};
}

TEST(AtOption, EveryFormOfATurnStartsThere) {
    TempDir dir;
    const std::string path = Campaign(dir);
    const std::pair<std::string, std::string> cases[] = {
        {"1570", "1570年  春"},        {"1570-summer", "1570年  夏"}, {"1570-2", "1570年  夏"},
        {"1570-AUTUMN", "1570年  秋"}, {"1570夏", "1570年  夏"},      {"1570年冬", "1570年  冬"},
        {"first", "1551年  春"},       {"last", "1607年  冬"},        {"1551", "1551年  春"},
        {"1607-winter", "1607年  冬"}, {"99", "1575年  秋"},          {"99/228", "1575年  秋"},
        {"autumn 1575", "1575年  秋"}, {"1575年 秋", "1575年  秋"},   {"1575年  秋", "1575年  秋"},
    };
    for (const auto& [when, date] : cases) {
        const ProcessResult result = RunTurnview({"--at", when, path});
        EXPECT_EQ(result.exitStatus, 0) << when;
        EXPECT_EQ(result.err, "") << when;
        ASSERT_TRUE(result.out.starts_with(Start)) << when;
        const auto [dateRow, figures] = FirstScreen(result);
        EXPECT_EQ(dateRow, date) << when;
        // The figures are the turn's own: its index is its kokudaka.
        const int year = std::stoi(date.substr(0, 4));
        const int season = date.ends_with("春")   ? 0
                           : date.ends_with("夏") ? 1
                           : date.ends_with("秋") ? 2
                                                  : 3;
        EXPECT_EQ(figures, "石高 : " + std::to_string((year - 1551) * 4 + season)) << when;
    }
    // In a Shift-JIS locale the season is given in Shift-JIS, as typed there.
    const ProcessResult sjis =
        RunTurnview({"--at", ShiftJis("1570夏"), path}, {.env = {{"LC_ALL", "ja_JP.SJIS"}}});
    EXPECT_EQ(sjis.exitStatus, 0);
    EXPECT_NE(sjis.out.find(ShiftJis("1570年  夏")), std::string::npos);
}

TEST(AtOption, ATurnNotRecordedOrNotATurnIsAUsageErrorAndNothingIsDrawn) {
    TempDir dir;
    const std::string path = Campaign(dir);
    // An image on which RecordTurns was not called has no recorded turn, so there is no range to
    // name and the message takes its other form.
    const std::string empty = dir.Write("EMPTY.BIN", HistoryImage().bytes);
    // The first four cases are well-formed turns that lie outside the recording, and the last two
    // cannot be read as a turn. They get different messages but share the usage status 2.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--at", "1700", path}, "1700 is outside the recorded turns, spring 1551 to winter 1607"},
        {{"--at", "1608-spring", path},
         "1608-spring is outside the recorded turns, spring 1551 to winter 1607"},
        {{"--at=1550", path}, "1550 is outside the recorded turns, spring 1551 to winter 1607"},
        {{"--at", "1560", empty}, "1560 is outside the recorded turns: none is recorded"},
        {{"--at", "1570-5", path},
         "invalid turn '1570-5' for '--at' (a turn such as 1570, 1570-summer, summer 1570, "
         "1570-2, 99, first or last) (see 'turnview --help')"},
        {{"--at", "soon", path},
         "invalid turn 'soon' for '--at' (a turn such as 1570, 1570-summer, summer 1570, "
         "1570-2, 99, first or last) (see 'turnview --help')"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = RunTurnview(c.arguments);
        EXPECT_EQ(result.exitStatus, 2) << c.message;
        // The whole of standard error is compared, so a second line or a missing newline fails as
        // well.
        EXPECT_EQ(result.err, "turnview: " + c.message + "\n");
        EXPECT_EQ(result.out, "") << c.message;
    }
    // A file that cannot be read is still reported as such.
    const ProcessResult missing = RunTurnview({"--at", "1570", dir.Path() + "/NONE.BIN"});
    // 217 is the status for a file that cannot be read, kept apart from the 2 of a usage error so
    // that a script can tell them apart.
    EXPECT_EQ(missing.exitStatus, 217);
}

TEST(MapOption, TheFirstScreenIsTheMap) {
    TempDir dir;
    // The two options are combined: --map picks the view and --at the turn it opens on.
    const ProcessResult result = RunTurnview({"--map", "--at", "last", Campaign(dir)});
    EXPECT_EQ(result.exitStatus, 0);
    VirtualScreen screen(24, 80);
    screen.Feed(result.out);
    EXPECT_EQ(screen.RowText(0), "1607年  冬");
    // The map starts on screen row 4 and its tiles are 7 columns wide. These names fill 6 columns
    // each and start at the tile's edge, so 56 spaces put 北出羽 in tile column 8.
    EXPECT_EQ(screen.RowText(4), std::string(56, ' ') + "北出羽 北陸奥");
    // A name of two characters starts two columns into its tile: 薩摩 at 1 * 7 + 2 = 9 and 大隅 at 2 *
    // 7 + 2 = 16. The underline test further down relies on the same offset.
    EXPECT_EQ(screen.RowText(16), "         薩摩   大隅");
    EXPECT_EQ(screen.RowText(18), KeyLine);
    // One screen, cleared for once, as without options.
    EXPECT_EQ(result.out.find("\x1B[2J"), result.out.rfind("\x1B[2J"));
}

// A history with no recorded turn has no place among its turns: said so, not "1/0".
TEST(MapOption, AHistoryWithNoRecordedTurnSaysSo) {
    TempDir dir;
    const std::string path = dir.Write("TURN.BIN", HistoryImage().bytes);
    for (const auto& [language, said] :
         {std::pair{"en", "no turn recorded"}, std::pair{"ja", "記録なし"},
          std::pair{"ja+en", "記録なし / no turn recorded"}}) {
        const ProcessResult result = RunTurnview({"--map", "--lang", language, path});
        EXPECT_EQ(result.exitStatus, 0);
        VirtualScreen screen(24, 80);
        screen.Feed(result.out);
        EXPECT_EQ(screen.RowText(19), said) << language;
    }
}

// --- the summary, its figures worked out again from the CSV of the same file

struct CsvTurn {
    // The season runs from 0 for spring to 3 for winter, one less than in the CSV, so that it can
    // index Seasons and English directly.
    int year, season;
    // `thousands` is the stored figure in thousands of koku and `kokudaka` the shown one in 万石,
    // ten times coarser. Comparisons between turns use the first, since two different stored
    // figures can show alike. A lower rank is a better one.
    unsigned thousands, kokudaka, rank;
    std::vector<int> states;
};

// Splits plainly on commas, without handling quotes, and lets std::stoi throw on a cell that does
// not start with a number. A broken CSV thus stops the test with an exception instead of giving
// zeros to compare against.
std::vector<CsvTurn> ParseCsv(const std::string& csv) {
    std::vector<CsvTurn> turns;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        // The CSV ends its lines in CR LF and getline stops at the LF, so the CR is still on the
        // last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        // Cells 2 and 3 are skipped, because nothing here is worked out from them.
        CsvTurn turn{std::stoi(fields[0]),
                     std::stoi(fields[1]) - 1,  // the CSV counts seasons from 1
                     static_cast<unsigned>(std::stoul(fields[4])),
                     static_cast<unsigned>(std::stoul(fields[5])),
                     static_cast<unsigned>(std::stoul(fields[6])),
                     {}};
        // From cell 7 on there is one state per province, in the order of the header's names.
        // ProvinceNamesOf skips the same seven cells, which is what lets one index serve both
        // lists.
        for (std::size_t p = 7; p < fields.size(); ++p) turn.states.push_back(std::stoi(fields[p]));
        turns.push_back(turn);
    }
    return turns;
}

// A line of --summary --lang ja+en: the Japanese, then the English under it.
struct BothLanguages {
    std::string ja, en;
};
std::string Lines(const BothLanguages& line, const std::string& indent = "") {
    return indent + line.ja + "\n" + indent + line.en + "\n";
}

// Blue, yellow and white as the screen shows them: state 3 takes the colour before it.
BothLanguages Counts(const CsvTurn& turn) {
    int counts[3] = {0, 0, 0};
    int current = 2;
    for (int state : turn.states) {
        if (state != 3) current = state;
        ++counts[current];
    }
    const std::string blue = std::to_string(counts[0]);
    const std::string yellow = std::to_string(counts[1]);
    const std::string white = std::to_string(counts[2]);
    return {"青 " + blue + "、黄 " + yellow + "、白 " + white,
            "blue " + blue + ", yellow " + yellow + ", white " + white};
}

// Both arrays are indexed by CsvTurn::season and must keep the same order. ExpectKeyMomentFigures
// also goes the other way, from an English name to its index.
const char* const Seasons[] = {"春", "夏", "秋", "冬"};
const char* const English[] = {"spring", "summer", "autumn", "winter"};

// "1598年 秋" and "autumn 1598".
BothLanguages Named(const CsvTurn& turn) {
    return {std::to_string(turn.year) + "年 " + Seasons[turn.season],
            English[turn.season] + (" " + std::to_string(turn.year))};
}

// Each province's colour as the screen shows it (0 blue, 1 yellow, 2 white): state 3 takes
// the colour before it, and the screen starts in white.
std::vector<int> ShownColours(const CsvTurn& turn) {
    std::vector<int> colours;
    // The same carrying rule as in Counts, but keeping the result per province so that it can be
    // looked up by index. States 3, 0, 3, 1 give 2, 0, 0, 1.
    int current = 2;
    for (int state : turn.states) {
        if (state != 3) current = state;
        colours.push_back(current);
    }
    return colours;
}

// Reads the header line alone, up to its CR LF, and drops the seven columns that come before the
// provinces. The header must have at least those seven cells. The result lines up index for index
// with CsvTurn::states.
std::vector<std::string> ProvinceNamesOf(const std::string& csv) {
    std::vector<std::string> names;
    std::istringstream header(csv.substr(0, csv.find("\r\n")));
    for (std::string cell; std::getline(header, cell, ',');) names.push_back(cell);
    return {names.begin() + 7, names.end()};
}

// The circuits, by the provinces' names in the CSV's header: the home provinces, then the
// seven circuits (the split provinces where the whole province belongs).
const std::pair<BothLanguages, std::vector<std::string>> Circuits[] = {
    {{"畿内", "Kinai"}, {"山城", "摂津", "河内", "和泉", "大和"}},
    {{"東海道", "Tokaido"},
     {"伊賀", "伊勢", "尾張", "三河", "遠江", "駿河", "伊豆", "甲斐", "相模", "武蔵", "安房",
      "上総", "下総", "常陸"}},
    {{"東山道", "Tosando"},
     {"北近江", "南近江", "美濃", "飛騨", "北信濃", "南信濃", "上野", "下野", "北陸奥", "中陸奥",
      "南陸奥", "北出羽", "南出羽"}},
    {{"北陸道", "Hokurikudo"}, {"若狭", "越前", "加賀", "能登", "越中", "越後"}},
    {{"山陰道", "San'indo"}, {"丹波", "丹後", "但馬", "因幡", "伯耆", "出雲", "石見"}},
    {{"山陽道", "San'yodo"}, {"播磨", "美作", "備前", "備中", "備後", "安芸", "周防", "長門"}},
    {{"南海道", "Nankaido"}, {"紀伊", "阿波", "讃岐", "伊予", "土佐"}},
    {{"西海道", "Saikaido"},
     {"筑前", "筑後", "豊前", "豊後", "肥前", "肥後", "日向", "大隅", "薩摩"}},
};

// "地方（最後）:" and a line a circuit: its provinces by colour at the last turn.
std::string RegionLines(const std::vector<std::string>& names, const CsvTurn& last) {
    const std::vector<int> colours = ShownColours(last);
    std::string lines = Lines({"地方（最後）:", "regions, last:"});
    for (const auto& [circuit, provinces] : Circuits) {
        int counts[3] = {0, 0, 0};
        for (const std::string& province : provinces) {
            const auto at = std::find(names.begin(), names.end(), province);
            EXPECT_NE(at, names.end()) << province;
            if (at != names.end()) ++counts[colours[at - names.begin()]];
        }
        const std::string blue = std::to_string(counts[0]);
        const std::string yellow = std::to_string(counts[1]);
        const std::string white = std::to_string(counts[2]);
        lines += Lines({circuit.ja + ": 青 " + blue + "、黄 " + yellow + "、白 " + white,
                        circuit.en + ": blue " + blue + ", yellow " + yellow + ", white " + white},
                       "  ");
    }
    return lines;
}

// Inserts commas from the right, so the positions still to come are not shifted by those already
// placed. 1234567 becomes 1234,567 at position 4 and then 1,234,567 at position 1; a number of
// three digits or fewer is left alone.
std::string WithCommas(unsigned long long value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// The key moments' English lines ("     summer 1554: kokudaka +372,000 koku, rank 39 to 38 (up
// 1), ..."): each season's figures against the season before it in the CSV.
void ExpectKeyMomentFigures(const std::string& section, const std::vector<CsvTurn>& turns) {
    std::istringstream lines(section);
    int moments = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("     ")) continue;
        ++moments;
        std::istringstream words(line);
        std::string season;
        int year = 0;
        words >> season >> year;
        const auto index = std::find(std::begin(English), std::end(English), season) - English;
        const auto turn = std::find_if(turns.begin() + 1, turns.end(), [&](const CsvTurn& t) {
            return t.year == year && t.season == index;
        });
        ASSERT_NE(turn, turns.end()) << line;
        const CsvTurn& before = *(turn - 1);
        const long long change =
            static_cast<long long>(turn->thousands) - static_cast<long long>(before.thousands);
        if (change != 0) {
            const std::string expected = "kokudaka " + std::string(change > 0 ? "+" : "-") +
                                         WithCommas(static_cast<unsigned long long>(
                                             (change < 0 ? -change : change) * 1000)) +
                                         " koku";
            EXPECT_NE(line.find(expected), std::string::npos) << line << " / " << expected;
        }
        if (turn->rank != before.rank) {
            const std::string expected =
                "rank " + std::to_string(before.rank) + " to " + std::to_string(turn->rank);
            EXPECT_NE(line.find(expected), std::string::npos) << line << " / " << expected;
        }
    }
    EXPECT_LE(moments, 8);
}

// The summary's head as the CSV's rows give it: the recorded seasons, the kokudaka first, last
// and at its peak (the first turn at the highest stored figure), the rank likewise, and the
// provinces by colour at the first and last turns.
std::string ExpectedHead(const std::vector<CsvTurn>& turns) {
    const CsvTurn& first = turns.front();
    const CsvTurn& last = turns.back();
    auto peak = turns.begin();
    auto best = turns.begin();
    for (auto turn = turns.begin(); turn != turns.end(); ++turn) {
        if (turn->thousands > peak->thousands) peak = turn;
        if (turn->rank < best->rank) best = turn;
    }
    const std::string turnsRecorded = std::to_string(turns.size());
    const BothLanguages firstTurn = Named(first);
    const BothLanguages lastTurn = Named(last);
    const std::string kokudaka[] = {std::to_string(first.kokudaka), std::to_string(last.kokudaka),
                                    std::to_string(peak->kokudaka)};
    const std::string rank[] = {std::to_string(first.rank), std::to_string(last.rank),
                                std::to_string(best->rank)};
    return Lines({"記録: " + firstTurn.ja + " - " + lastTurn.ja + "、" + turnsRecorded + "季",
                  "recorded: " + firstTurn.en + " - " + lastTurn.en + ", " + turnsRecorded +
                      (turns.size() == 1 ? " turn" : " turns")}) +
           Lines({"石高（万石）: 最初 " + kokudaka[0] + "、最後 " + kokudaka[1] + "、最高 " +
                      kokudaka[2] + "（" + Named(*peak).ja + "）",
                  "kokudaka (man-koku): first " + kokudaka[0] + ", last " + kokudaka[1] +
                      ", peak " + kokudaka[2] + " (" + Named(*peak).en + ")"}) +
           Lines({"順位: 最初 " + rank[0] + "、最後 " + rank[1] + "、最高 " + rank[2] + "（" +
                      Named(*best).ja + "）",
                  "rank: first " + rank[0] + ", last " + rank[1] + ", best " + rank[2] + " (" +
                      Named(*best).en + ")"}) +
           Lines({"国の色: 最初 " + Counts(first).ja + "; 最後 " + Counts(last).ja,
                  "provinces: first " + Counts(first).en + "; last " + Counts(last).en});
}

// The chart's line holds a step for each recorded year, in the years' order: the highest year
// at the highest step, the lowest above nothing and every year at nothing at the lowest, and
// a higher figure never on a lower step. (Its steps themselves are worked by hand above.)
void ExpectChartFollowsTheYears(const std::string& line, const std::vector<CsvTurn>& turns) {
    const std::string blocks[8] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
    std::vector<unsigned> years;
    for (const CsvTurn& turn : turns) {
        if (turn.season == 0 || years.empty()) years.push_back(0);
        years.back() = std::max(years.back(), turn.thousands);
    }
    const std::string head = "年ごとの石高（対数） / kokudaka by year (log scale): " +
                             std::to_string(turns.front().year) + " ";
    const std::string tail = " " + std::to_string(turns.back().year) + "\n";
    ASSERT_TRUE(line.starts_with(head) && line.ends_with(tail)) << line;
    std::vector<int> steps;
    for (std::size_t at = head.size(); at < line.size() - tail.size(); at += blocks[0].size()) {
        const auto step = std::find(std::begin(blocks), std::end(blocks), line.substr(at, 3));
        ASSERT_NE(step, std::end(blocks)) << line;
        steps.push_back(static_cast<int>(step - std::begin(blocks)));
    }
    ASSERT_EQ(steps.size(), years.size()) << line;
    const unsigned highest = *std::max_element(years.begin(), years.end());
    unsigned lowest = highest;
    for (const unsigned year : years) {
        if (year > 0) lowest = std::min(lowest, year);
    }
    for (std::size_t y = 0; y < years.size(); ++y) {
        if (years[y] == highest && highest > 0) {
            EXPECT_EQ(steps[y], 7) << line;
        }
        if (years[y] == 0 || (years[y] == lowest && lowest < highest)) {
            EXPECT_EQ(steps[y], 0) << line;
        }
        for (std::size_t other = 0; other < years.size(); ++other) {
            if (years[other] > years[y]) {
                EXPECT_GE(steps[other], steps[y]) << line;
            }
        }
    }
}

// Fills a whole image from the caller's generator. The sequence of std::mt19937 is fixed by the
// C++ standard, so a fixed seed gives the same files on each run and a failure can be repeated.
// Adding or moving a draw changes the files that follow.
HistoryImage RandomCampaign(std::mt19937& random) {
    HistoryImage image;
    // At least one turn, because ExpectedSummary and other helpers take the front and back of the
    // list without a check.
    const std::size_t turns = 1 + random() % MaxTurns;
    for (std::size_t turn = 0; turn < MaxTurns; ++turn) {
        // Ranks run from 1 to 60 for the recorded turns and are 0 after them. The kokudaka below
        // is random past the end as well, so a view that reads too far shows figures that the CSV
        // does not have.
        image.SetRank(turn, turn < turns ? static_cast<std::uint8_t>(1 + random() % 60) : 0);
        image.SetKokudaka(turn, static_cast<std::uint16_t>(random() % 20000));
    }
    for (std::uint8_t year = 0; year < YearCount; ++year) {
        for (std::uint8_t season = 0; season < 4; ++season) {
            for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
                // States 0 to 3 are drawn alike, so about a quarter of them are 3 and put the
                // carried colour to the test, including at the first province, where it falls back
                // to white.
                image.SetState(static_cast<std::uint16_t>(FirstYear + year), season, p,
                               static_cast<std::uint8_t>(random() % 4));
            }
        }
    }
    return image;
}

TEST(SummaryOption, ItsFiguresAreTheCsvsOwn) {
    std::mt19937 random(1570);
    TempDir dir;
    for (int file = 0; file < 12; ++file) {
        const std::string path =
            dir.Write("TURN" + std::to_string(file) + ".BIN", RandomCampaign(random).bytes);
        const ProcessResult csv = RunTurnview({"--csv", path});
        const ProcessResult summary = RunTurnview({"--summary", "--lang", "ja+en", path});
        EXPECT_EQ(summary.exitStatus, 0);
        EXPECT_EQ(summary.err, "");
        const std::vector<CsvTurn> turns = ParseCsv(csv.out);
        // The figures' lines, the player's (their colour found or not), the regions', then
        // the milestones, the chapters, the key moments, and the chart.
        const std::string head = ExpectedHead(turns);
        SCOPED_TRACE("file " + std::to_string(file));
        ASSERT_TRUE(summary.out.starts_with(head)) << summary.out;
        std::istringstream after(summary.out.substr(head.size()));
        std::string yours[2];
        std::getline(after, yours[0]);
        std::getline(after, yours[1]);
        EXPECT_TRUE(yours[0].starts_with("自分の国")) << yours[0];
        EXPECT_TRUE(yours[1].starts_with("yours")) << yours[1];
        const std::string regions = RegionLines(ProvinceNamesOf(csv.out), turns.back());
        const std::size_t regionsAt = head.size() + yours[0].size() + yours[1].size() + 2;
        ASSERT_EQ(summary.out.substr(regionsAt, regions.size()), regions);
        const std::size_t chart = summary.out.rfind("年ごとの石高");
        ASSERT_NE(chart, std::string::npos) << summary.out;
        ExpectChartFollowsTheYears(summary.out.substr(chart), turns);
        const std::string review =
            summary.out.substr(regionsAt + regions.size(), chart - regionsAt - regions.size());
        EXPECT_TRUE(review.starts_with("節目:\nmilestones:\n")) << review;
        EXPECT_NE(review.find("\n章:\nchapters:\n"), std::string::npos) << review;
        const std::size_t moments = review.find("転機");
        ASSERT_NE(moments, std::string::npos) << review;
        EXPECT_TRUE(review.substr(moments).starts_with("転機:\nkey moments:\n") ||
                    review.substr(moments).starts_with("転機: なし\nkey moments: none\n"))
            << review;
        ExpectKeyMomentFigures(review.substr(moments), turns);
    }
}

// The summary's head and its chart, worked out by hand for small campaigns: a year's figure
// is the highest of its seasons, and the chart's eight steps run on a log scale from the
// lowest year above nothing (the lowest step, as a year at nothing) to the highest (the
// highest step, as every year when all are alike).
TEST(SummaryOption, HeadAndChartOfHandWorkedCampaigns) {
    const std::string AllBlue =
        "provinces: first blue 67, yellow 0, white 0; last blue 67, yellow 0, white 0\n";
    const auto yearly = [](std::vector<std::uint16_t> years) {
        std::vector<std::uint16_t> seasons;
        for (const std::uint16_t year : years) seasons.insert(seasons.end(), 4, year);
        return seasons;
    };
    const struct {
        const char* what;
        std::vector<std::uint16_t> thousands;  // a turn each, recorded
        std::vector<std::uint8_t> ranks;       // a turn each; rank 1 throughout where empty
        std::string head;
        std::string chart;
    } cases[] = {
        {"a climb ending in summer, the best rank first reached in winter",
         {100, 200, 300, 1000, 2000, 10000},
         {9, 8, 8, 7, 7, 7},
         "recorded: spring 1551 - summer 1552, 6 turns\n"
         "kokudaka (man-koku): first 10, last 1000, peak 1000 (summer 1552)\n"
         "rank: first 9, last 7, best 7 (winter 1551)\n" +
             AllBlue,
         "1551 ▁█ 1552"},
        // From 10万石 to 2,560万石, 256 times: each year after the second a little above a
        // step's start (twice the year before, and 2 % more), the second just below one.
        {"every step, each just reached",
         yearly({100, 199, 203, 406, 812, 1625, 3250, 6500, 13000, 25600}),
         {},
         "recorded: spring 1551 - winter 1560, 40 turns\n"
         "kokudaka (man-koku): first 10, last 2560, peak 2560 (spring 1560)\n"
         "rank: first 1, last 1, best 1 (spring 1551)\n" +
             AllBlue,
         "1551 ▁▁▂▃▄▅▆▇██ 1560"},
        {"a year at nothing between two",
         yearly({40, 0, 20, 40}),
         {},
         "recorded: spring 1551 - winter 1554, 16 turns\n"
         "kokudaka (man-koku): first 4, last 4, peak 4 (spring 1551)\n"
         "rank: first 1, last 1, best 1 (spring 1551)\n" +
             AllBlue,
         "1551 █▁▁█ 1554"},
        {"alike every year",
         yearly({500, 500}),
         {},
         "recorded: spring 1551 - winter 1552, 8 turns\n"
         "kokudaka (man-koku): first 50, last 50, peak 50 (spring 1551)\n"
         "rank: first 1, last 1, best 1 (spring 1551)\n" +
             AllBlue,
         "1551 ██ 1552"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryImage image;
        image.RecordTurns(c.thousands.size());
        for (std::size_t turn = 0; turn < c.thousands.size(); ++turn) {
            image.SetKokudaka(turn, c.thousands[turn]);
            if (!c.ranks.empty()) image.SetRank(turn, c.ranks[turn]);
        }
        const ProcessResult summary =
            RunTurnview({"--summary", dir.Write("TURN.BIN", image.bytes)});
        EXPECT_EQ(summary.exitStatus, 0);
        EXPECT_EQ(summary.out.substr(0, c.head.size()), c.head);
        EXPECT_TRUE(summary.out.ends_with("kokudaka by year (log scale): " + c.chart + "\n"))
            << summary.out;
    }
}

// The provinces' line: a state 3 takes the colour of the province before it, white for the
// first; the first recorded turn's and the last one's.
TEST(SummaryOption, ProvincesByColourAtTheFirstAndLastTurns) {
    HistoryImage image;
    image.RecordTurns(6);
    image.SetState(1551, 0, 0, 1);
    image.SetState(1551, 0, 1, 3);
    image.SetState(1551, 0, 2, 2);
    image.SetState(1552, 1, 0, 3);
    image.SetState(1552, 1, 40, 1);
    TempDir dir;
    const ProcessResult summary = RunTurnview({"--summary", dir.Write("TURN.BIN", image.bytes)});
    EXPECT_NE(summary.out.find(
                  "provinces: first blue 64, yellow 2, white 1; last blue 65, yellow 1, white 1\n"),
              std::string::npos)
        << summary.out;
}

// --summary A B: each campaign under its name, as --summary tells it alone.
TEST(SummaryOption, SeveralFilesEachUnderItsName) {
    std::mt19937 random(1600);
    TempDir dir;
    // The two images are drawn in separate statements, which fixes which of them takes the first
    // part of the random sequence.
    const std::string first = dir.Write("FIRST.BIN", RandomCampaign(random).bytes);
    const std::string second = dir.Write("SECOND.BIN", RandomCampaign(random).bytes);
    const ProcessResult both = RunTurnview({"--summary", first, second});
    EXPECT_EQ(both.exitStatus, 0);
    // The expected text is put together from single runs, so this checks the headings, the blank
    // line between campaigns and their order, while the figures themselves are checked by the test
    // above.
    EXPECT_EQ(both.out, "== FIRST.BIN ==\n" + RunTurnview({"--summary", first}).out +
                            "\n== SECOND.BIN ==\n" + RunTurnview({"--summary", second}).out);
    // A file that cannot be read: its one line, the others still told, and a failing status.
    const ProcessResult missing = RunTurnview({"--summary", first, dir.Path() + "/NONE.BIN"});
    // One bad file decides the status of the whole run, although the good campaign is still
    // printed in full.
    EXPECT_EQ(missing.exitStatus, 217);
    EXPECT_EQ(missing.out, "== FIRST.BIN ==\n" + RunTurnview({"--summary", first}).out);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_NE(missing.err.find("NONE.BIN"), std::string::npos) << missing.err;
}

// The first turn of `turns` for which `reached` holds, named; "-" for none.
template <typename Test>
std::string FirstNamed(const std::vector<CsvTurn>& turns, Test reached) {
    for (const CsvTurn& turn : turns) {
        if (reached(turn)) return Named(turn).en;
    }
    return "-";
}

// --compare A B: each campaign's figure in its column, worked out again from its CSV.
TEST(CompareOption, EachColumnIsItsCampaignsCsv) {
    std::mt19937 random(1560);
    TempDir dir;
    const std::string paths[2] = {dir.Write("ONE.BIN", RandomCampaign(random).bytes),
                                  dir.Write("TWO.BIN", RandomCampaign(random).bytes)};
    const ProcessResult compared = RunTurnview({"--me", "yellow", "--compare", paths[0], paths[1]});
    EXPECT_EQ(compared.exitStatus, 0);
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(compared.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 19U) << compared.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"", "ONE.BIN", "TWO.BIN"}));
    for (std::size_t column = 0; column < 2; ++column) {
        const std::vector<CsvTurn> turns = ParseCsv(RunTurnview({"--csv", paths[column]}).out);
        ASSERT_FALSE(turns.empty());
        const auto peak = std::max_element(
            turns.begin(), turns.end(), [](auto& a, auto& b) { return a.thousands < b.thousands; });
        const auto best = std::min_element(turns.begin(), turns.end(),
                                           [](auto& a, auto& b) { return a.rank < b.rank; });
        const std::vector<int> last = ShownColours(turns.back());
        const auto count = [&](int colour) {
            return std::to_string(std::count(last.begin(), last.end(), colour));
        };
        // Yellow's: the capital (the 34th column) first won, all 67 first held, after the
        // first turn.
        std::string capital = "-", all = "-";
        for (std::size_t t = 1; t < turns.size(); ++t) {
            const std::vector<int> now = ShownColours(turns[t]);
            const bool held = ShownColours(turns[t - 1])[33] == 1;
            if (capital == "-" && now[33] == 1 && !held) capital = Named(turns[t]).en;
            if (all == "-" && std::count(now.begin(), now.end(), 1) == 67) all = Named(turns[t]).en;
        }
        // The season's largest gain and fall, the first of them, in 万石 toward zero.
        std::size_t gain = 0, fall = 0;
        const auto change = [&](std::size_t t) {
            return static_cast<long>(turns[t].thousands) -
                   static_cast<long>(turns[t - 1].thousands);
        };
        for (std::size_t t = 1; t < turns.size(); ++t) {
            if (change(t) > 0 && (gain == 0 || change(t) > change(gain))) gain = t;
            if (change(t) < 0 && (fall == 0 || change(t) < change(fall))) fall = t;
        }
        const auto record = [&](std::size_t t) {
            return t == 0 ? std::string("-")
                          : std::to_string(change(t) / 10) + " (" + Named(turns[t]).en + ")";
        };
        const std::vector<std::string> expected = {
            std::to_string(turns.size()),
            std::to_string(turns.front().kokudaka),
            std::to_string(turns.back().kokudaka),
            std::to_string(peak->thousands / 10) + " (" + Named(*peak).en + ")",
            std::to_string(best->rank) + " (" + Named(*best).en + ")",
            count(0),
            count(1),
            count(2),
            count(1),
            capital,
            all,
            FirstNamed(turns, [](const CsvTurn& t) { return t.thousands >= 1000; }),
            FirstNamed(turns, [](const CsvTurn& t) { return t.thousands >= 5000; }),
            FirstNamed(turns, [](const CsvTurn& t) { return t.thousands >= 10000; }),
            FirstNamed(turns, [](const CsvTurn& t) { return t.rank <= 10; }),
            FirstNamed(turns, [](const CsvTurn& t) { return t.rank <= 1; }),
            record(gain),
            record(fall),
        };
        for (std::size_t row = 1; row < rows.size(); ++row) {
            ASSERT_EQ(rows[row].size(), 3U) << compared.out;
            EXPECT_EQ(rows[row][column + 1], expected[row - 1]) << rows[row][0];
        }
    }
    // A second file that cannot be read: its one line, nothing on standard output.
    const ProcessResult missing = RunTurnview({"--compare", paths[0], dir.Path() + "/NONE.BIN"});
    EXPECT_EQ(missing.exitStatus, 217);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_EQ(RunTurnview({"--compare", paths[0]}).exitStatus, 2);
    EXPECT_EQ(RunTurnview({"--compare", paths[0], paths[1], paths[0]}).exitStatus, 2);
}

// Two saves of the game are both TURN.BIN: their columns and headings name their folders.
TEST(CompareOption, TwoFilesOfOneNameAreToldApartByTheirFolders) {
    TempDir dir;
    std::mt19937 random(1590);
    std::vector<std::string> paths;
    for (const char* folder : {"oda", "mori"}) {
        std::filesystem::create_directory(dir.Path() + "/" + folder);
        paths.push_back(dir.Write(std::string(folder) + "/TURN.BIN", RandomCampaign(random).bytes));
    }
    const ProcessResult compared = RunTurnview({"--compare", paths[0], paths[1]});
    EXPECT_EQ(compared.exitStatus, 0);
    EXPECT_TRUE(compared.out.starts_with("\toda/TURN.BIN\tmori/TURN.BIN\n")) << compared.out;
    const ProcessResult summaries = RunTurnview({"--summary", paths[0], paths[1]});
    EXPECT_TRUE(summaries.out.starts_with("== oda/TURN.BIN ==\n")) << summaries.out;
    EXPECT_NE(summaries.out.find("\n== mori/TURN.BIN ==\n"), std::string::npos) << summaries.out;
}

// Two figures that round alike: the peak is the higher stored one, as every view names it.
TEST(SummaryOption, ThePeakIsTheHighestStoredFigure) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(3);
    const std::uint16_t figures[] = {100, 4721, 4725};
    for (std::size_t turn = 0; turn < 3; ++turn) image.SetKokudaka(turn, figures[turn]);
    const std::string path = dir.Write("TIE.BIN", image.bytes);
    const ProcessResult summary = RunTurnview({"--summary", path});
    EXPECT_NE(summary.out.find("peak 472 (autumn 1551)"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("  1. summer 1551: "), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find(" — kokudaka +4,621,000 koku"), std::string::npos) << summary.out;
    // In 万石, the difference of the figures shown: 10万石 to 472万石.
    const ProcessResult japanese = RunTurnview({"--summary", "--lang", "ja", path});
    EXPECT_NE(japanese.out.find("最高 472（1551年 秋）"), std::string::npos) << japanese.out;
    EXPECT_NE(japanese.out.find("  1. 1551年 夏: "), std::string::npos) << japanese.out;
    EXPECT_NE(japanese.out.find("。石高 +462万石"), std::string::npos) << japanese.out;
}

TEST(SummaryOption, ShiftJisHasNoBlockElementsSoTheChartIsAscii) {
    TempDir dir;
    const std::string path = Campaign(dir, 40);
    const ProcessResult summary =
        RunTurnview({"--summary", path}, {.env = {{"LC_ALL", "ja_JP.SJIS"}}});
    EXPECT_EQ(summary.exitStatus, 0);
    // Kokudaka rises by the turn: ten years, low to high.
    const std::string chart = "1551 _:=++**### 1560\n";
    ASSERT_TRUE(summary.out.ends_with(chart)) << summary.out;
    EXPECT_TRUE(summary.out.starts_with(ShiftJis("記録: 1551年 春 - 1560"))) << summary.out;
    EXPECT_EQ(summary.out.find('\x1B'), std::string::npos);
}

TEST(SummaryOption, OneRecordedTurnIsOneTurnWithNoTurningPoint) {
    TempDir dir;
    const ProcessResult summary = RunTurnview({"--summary", Campaign(dir, 1)});
    EXPECT_EQ(summary.exitStatus, 0);
    EXPECT_NE(summary.out.find(", 1 turn\n"), std::string::npos) << summary.out;
    // Its milestones: rank 1 (the fixture's), the peak and the end, all at that season; one
    // chapter, the one season; no key moment.
    EXPECT_NE(summary.out.find("milestones:\n"
                               "  spring 1551: rank 1 reached\n"
                               "  spring 1551: peak kokudaka 0 koku\n"
                               "  spring 1551: the record ends: kokudaka 0 koku\n"
                               "chapters:\n"
                               "  spring 1551: a plateau — kokudaka 0 to 0 koku, rank 1 to 1, 0 "
                               "provinces changed colour\n"
                               "key moments: none\n"
                               "kokudaka by year"),
              std::string::npos)
        << summary.out;
    const ProcessResult japanese = RunTurnview({"--summary", "--lang", "ja", Campaign(dir, 1)});
    EXPECT_NE(japanese.out.find("、1季\n"), std::string::npos) << japanese.out;
    EXPECT_NE(japanese.out.find("章:\n"
                                "  1551年 春: 横ばい。石高 0万石→0万石、順位 1→1、0国の色が変わる\n"
                                "転機: なし\n"),
              std::string::npos)
        << japanese.out;
    // Its one year at nothing: the lowest step.
    EXPECT_TRUE(summary.out.ends_with("1551 ▁ 1551\n")) << summary.out;
}

// The language of everything the program adds: --lang, else the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty; Japanese for ja*, English for any other locale.
TEST(LanguageOption, ChosenByLangElseByTheLocaleInPosixOrder) {
    TempDir dir;
    const std::string path = Campaign(dir, 8);
    const std::string japanese = "記録: 1551年 春 - 1552年 冬、8季\n";
    const std::string english = "recorded: spring 1551 - winter 1552, 8 turns\n";
    const struct {
        std::vector<std::pair<std::string, std::string>> env;
        std::vector<std::string> options;
        std::string first;  // the summary's first line, in the output's charset
    } cases[] = {
        {{}, {}, english},  // C.UTF-8, as the tests run
        {{{"LC_ALL", "ja_JP.UTF-8"}}, {}, japanese},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {}, japanese},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, {}, english},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, {}, japanese},
        {{{"LC_ALL", "C"}}, {}, english},
        {{{"LC_ALL", "POSIX"}}, {}, english},
        {{{"LC_ALL", "ja_JP.eucJP"}}, {}, InCodeset(japanese, "EUC-JP")},
        {{{"LC_ALL", "ja_JP.SJIS"}}, {}, ShiftJis(japanese)},
        {{{"LC_ALL", "ja_JP.UTF-8"}}, {"--lang", "en"}, english},
        {{{"LC_ALL", "en_US.UTF-8"}}, {"--lang=ja"}, japanese},
        // A charset without kanji: the Japanese in UTF-8, as every text the program adds.
        {{{"LC_ALL", "C"}}, {"--lang", "ja"}, japanese},
        {{}, {"--lang", "ja+en"}, japanese + english},
        {{}, {"--lang", "en+ja"}, japanese + english},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--summary", path};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProcessResult summary = RunTurnview(arguments, {.env = c.env});
        SCOPED_TRACE(c.env.empty() ? "C.UTF-8" : c.env.front().second);
        EXPECT_EQ(summary.exitStatus, 0);
        EXPECT_EQ(summary.out.substr(0, c.first.size()), c.first);
    }
}

// A usage error and a file that cannot be used, on standard error in the reader's language and
// charset; what the user typed as ShownWord shows it (UTF-8 as typed, any other bytes past ASCII
// as '?'), put in after the conversion; a --lang after the mistake counts too.
TEST(LanguageOption, UsageErrorsAndLoadProblemsInTheReadersLanguage) {
    TempDir dir;
    const std::string path = Campaign(dir, 8);
    const std::string typo = InCodeset("黄色", "EUC-JP");
    const struct {
        std::vector<std::pair<std::string, std::string>> env;
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{{"LC_ALL", "ja_JP.UTF-8"}},
         {"--me", "緑", path},
         2,
         "turnview: '--me' の色 '緑' は使えない（blue・yellow・white）（'turnview --help' "
         "を参照）\n"},
        {{{"LC_ALL", "ja_JP.eucJP"}},
         {"--me", typo, path},
         2,
         InCodeset("turnview: '--me' の色 '", "EUC-JP") + std::string(4, '?') +
             InCodeset("' は使えない（blue・yellow・white）（'turnview --help' を参照）\n",
                       "EUC-JP")},
        {{},
         {"--bogus", "--lang", "ja+en"},
         2,
         "turnview: 不明なオプション '--bogus'（'turnview --help' を参照）\n"
         "turnview: unknown option '--bogus' (see 'turnview --help')\n"},
        {{{"LC_ALL", "ja_JP.UTF-8"}},
         {"--at", "1700", path, "--lang", "en"},
         2,
         "turnview: 1700 is outside the recorded turns, spring 1551 to winter 1552\n"},
        {{{"LC_ALL", "ja_JP.UTF-8"}},
         {"--at", "1700", path},
         2,
         "turnview: 1700 は記録された季の外（1551年 春から1552年 冬まで）\n"},
        {{{"LC_ALL", "ja_JP.UTF-8"}},
         {"--summary", dir.Path() + "/NONE.BIN"},
         217,
         "turnview: " + dir.Path() + "/NONE.BIN: ファイルがありません\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = RunTurnview(c.arguments, {.env = c.env});
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(result.exitStatus, c.status);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

// Each language alone: no English word in the Japanese, no Japanese in the English but the
// chart's blocks, whatever the summary tells (the player's provinces, regions, milestones).
TEST(LanguageOption, EachLanguageAloneInEveryLineOfTheSummary) {
    std::mt19937 random(1582);
    TempDir dir;
    for (int file = 0; file < 4; ++file) {
        const std::string path =
            dir.Write("TURN" + std::to_string(file) + ".BIN", RandomCampaign(random).bytes);
        const std::string japanese =
            RunTurnview({"--summary", "--me", "yellow", "--lang", "ja", path}).out;
        const std::string english =
            RunTurnview({"--summary", "--me", "yellow", "--lang", "en", path},
                        {.env = {{"LC_ALL", "C"}}})
                .out;
        std::istringstream lines(japanese);
        for (std::string line; std::getline(lines, line);) {
            const auto word = std::adjacent_find(line.begin(), line.end(), [](char a, char b) {
                return std::isalpha(static_cast<unsigned char>(a)) &&
                       std::isalpha(static_cast<unsigned char>(b));
            });
            EXPECT_EQ(word, line.end()) << line;
        }
        EXPECT_FALSE(english.empty());
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << english;
    }
}

// An unknown language is the user's mistake, said as every other.
TEST(LanguageOption, AnUnknownLanguageIsAUsageError) {
    TempDir dir;
    const std::string path = Campaign(dir, 2);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--lang", "fr", "--summary", path},
          std::vector<std::string>{"--summary", path, "--lang"},
          std::vector<std::string>{"--lang=", path}}) {
        const ProcessResult result = RunTurnview(arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("turnview: ") &&
                    result.err.find("'--lang'") != std::string::npos &&
                    result.err.find("ja, en or ja+en") != std::string::npos)
            << result.err;
    }
}

TEST(SummaryOption, AFileWithNoRecordedTurnSaysSo) {
    TempDir dir;
    const std::string path = dir.Write("TURN.BIN", HistoryImage().bytes);
    const std::pair<const char*, const char*> languages[] = {
        {"en", "no turn is recorded\n"},
        {"ja", "記録された季はありません\n"},
        {"ja+en", "記録された季はありません\nno turn is recorded\n"}};
    for (const auto& [language, said] : languages) {
        const ProcessResult summary = RunTurnview({"--summary", path, "--lang", language});
        EXPECT_EQ(summary.exitStatus, 0);
        EXPECT_EQ(summary.out, said) << language;
    }
}

// --- the timeline, every line worked out again from the CSV of the same file

// With `me` (0 blue, 1 yellow, 2 white), each line ends in its gain or loss for the player.
// The timeline's lines for the provinces whose colour differs between CSV rows `from` and
// `to`, under `to`'s turn.
std::string ExpectedLines(const std::vector<CsvTurn>& turns, const std::vector<std::string>& names,
                          std::size_t from, std::size_t to, int me) {
    const char* const japanese[] = {"青", "黄", "白"};
    const char* const english[] = {"blue", "yellow", "white"};
    const std::vector<int> before = ShownColours(turns[from]);
    const std::vector<int> now = ShownColours(turns[to]);
    std::string lines;
    for (std::size_t p = 0; p < now.size(); ++p) {
        if (before[p] == now[p]) continue;
        lines += std::to_string(to + 1) + "\t" + Named(turns[to]).ja + "\t" + Named(turns[to]).en +
                 "\t" + names[p] + "\t" +
                 std::string(ProvinceEnglishName(static_cast<std::uint8_t>(p))) + "\t" +
                 japanese[before[p]] + "→" + japanese[now[p]] + "\t" + english[before[p]] + "→" +
                 english[now[p]];
        if (me >= 0) {
            lines += now[p] == me ? "\t得る\tgained" : before[p] == me ? "\t失う\tlost" : "\t\t";
        }
        lines += "\n";
    }
    return lines;
}

std::string ExpectedTimeline(const std::string& csv, int me = -1) {
    const std::vector<CsvTurn> turns = ParseCsv(csv);
    const std::vector<std::string> names = ProvinceNamesOf(csv);
    std::string timeline;
    for (std::size_t t = 1; t < turns.size(); ++t)
        timeline += ExpectedLines(turns, names, t - 1, t, me);
    return timeline;
}

TEST(TimelineOption, EveryLineIsAChangeWorkedOutFromTheCsv) {
    std::mt19937 random(1582);
    TempDir dir;
    for (int file = 0; file < 8; ++file) {
        const std::string path =
            dir.Write("TURN" + std::to_string(file) + ".BIN", RandomCampaign(random).bytes);
        const ProcessResult csv = RunTurnview({"--csv", path});
        const ProcessResult timeline = RunTurnview({"--timeline", path});
        EXPECT_EQ(timeline.exitStatus, 0);
        EXPECT_EQ(timeline.err, "");
        EXPECT_EQ(timeline.out, ExpectedTimeline(csv.out)) << "file " << file;
        // The timeline is tab-separated text, so the colours are given as words and not as
        // terminal escapes.
        EXPECT_EQ(timeline.out.find('\x1B'), std::string::npos);
    }
}

// Two turns compared: the provinces that differ between random pairs of turns, in either
// order, the first named as --summary writes a season and the second as the status line
// numbers it, with and without the player's colour.
TEST(TimelineOption, TwoTurnsComparedAreTheProvincesTheirCsvRowsDifferIn) {
    std::mt19937 random(1600);
    TempDir dir;
    for (int file = 0; file < 4; ++file) {
        const std::string path =
            dir.Write("PAIR" + std::to_string(file) + ".BIN", RandomCampaign(random).bytes);
        const ProcessResult csv = RunTurnview({"--csv", path});
        const std::vector<CsvTurn> turns = ParseCsv(csv.out);
        const std::vector<std::string> names = ProvinceNamesOf(csv.out);
        std::uniform_int_distribution<std::size_t> pick(0, turns.size() - 1);
        for (int pair = 0; pair < 6; ++pair) {
            const std::size_t from = pick(random), to = pick(random);
            const int me = pair % 4 - 1;  // none, blue, yellow, white
            const std::string english = Named(turns[from]).en;
            const std::string number = std::to_string(to + 1) + "/" + std::to_string(turns.size());
            std::vector<std::string> arguments;
            if (me >= 0)
                arguments = {"--me", std::vector<std::string>{"blue", "yellow", "white"}[me]};
            arguments.insert(arguments.end(), {"--timeline", path, english, number});
            const ProcessResult compared = RunTurnview(arguments);
            SCOPED_TRACE(english + " " + number);
            EXPECT_EQ(compared.exitStatus, 0);
            EXPECT_EQ(compared.err, "");
            EXPECT_EQ(compared.out, ExpectedLines(turns, names, from, to, me));
        }
    }
    // A turn not recorded, or not a turn, is the user's mistake: nothing is written.
    const std::string path = dir.Write("SHORT.BIN", RandomCampaign(random).bytes);
    for (const std::vector<std::string>& turns :
         std::vector<std::vector<std::string>>{{"first", "1700"}, {"soon", "last"}, {"1551"}}) {
        std::vector<std::string> arguments = {"--timeline", path};
        arguments.insert(arguments.end(), turns.begin(), turns.end());
        const ProcessResult refused = RunTurnview(arguments);
        EXPECT_EQ(refused.exitStatus, 2) << turns[0];
        EXPECT_EQ(refused.out, "");
        EXPECT_TRUE(refused.err.starts_with("turnview: ")) << refused.err;
    }
    const ProcessResult none =
        RunTurnview({"--timeline", dir.Write("NONE.BIN", HistoryImage().bytes), "first", "last"});
    EXPECT_EQ(none.exitStatus, 2);
    EXPECT_EQ(none.out, "");
}

// --- the player's colour: every count and every gain and loss worked out again from the CSV

TEST(MeOption, YoursAndGainsAndLossesAreTheCsvsOwn) {
    const char* const words[] = {"blue", "黄", "WHITE"};
    std::mt19937 random(1560);
    TempDir dir;
    for (int me = 0; me < 3; ++me) {
        const std::string path =
            dir.Write("TURN" + std::to_string(me) + ".BIN", RandomCampaign(random).bytes);
        const ProcessResult csv = RunTurnview({"--csv", path});
        const std::vector<CsvTurn> turns = ParseCsv(csv.out);
        SCOPED_TRACE(words[me]);
        const ProcessResult timeline = RunTurnview({"--me", words[me], "--timeline", path});
        EXPECT_EQ(timeline.exitStatus, 0);
        EXPECT_EQ(timeline.out, ExpectedTimeline(csv.out, me));
        // Before the option, as well as after it.
        const ProcessResult summary = RunTurnview({"--me", words[me], "--summary", path});
        const ProcessResult after = RunTurnview({"--summary", "--me", words[me], path});
        EXPECT_EQ(after.out, summary.out);
        std::size_t most = 0;
        const auto mine = [&](const CsvTurn& turn) {
            const std::vector<int> colours = ShownColours(turn);
            return std::count(colours.begin(), colours.end(), me);
        };
        for (std::size_t t = 1; t < turns.size(); ++t) {
            if (mine(turns[t]) > mine(turns[most])) most = t;
        }
        const char* const names[] = {"blue", "yellow", "white"};
        const std::string yours =
            "yours (" + std::string(names[me]) + "): first " + std::to_string(mine(turns.front())) +
            ", last " + std::to_string(mine(turns.back())) + ", most " +
            std::to_string(mine(turns[most])) + " (" + Named(turns[most]).en + ")\n";
        EXPECT_NE(summary.out.find(yours), std::string::npos) << summary.out << yours;
    }
}

TEST(MeOption, WithoutItEveryOutputIsAsBefore) {
    TempDir dir;
    std::mt19937 random(1561);
    const std::string path = dir.Write("TURN.BIN", RandomCampaign(random).bytes);
    // Random colours follow no kokudaka: no colour is found, and the summary says so and
    // speaks of colours.
    const ProcessResult summary = RunTurnview({"--summary", path});
    EXPECT_NE(summary.out.find("\nyours: no colour follows the kokudaka clearly (name it with "
                               "--me)\n"),
              std::string::npos)
        << summary.out;
    EXPECT_EQ(summary.out.find("gained"), std::string::npos);
    const ProcessResult timeline = RunTurnview({"--timeline", path});
    EXPECT_EQ(timeline.out.find("gained"), std::string::npos);
}

TEST(MeOption, AWrongOrMissingColourIsAUsageError) {
    TempDir dir;
    const std::string path = Campaign(dir, 4);
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--me", "red", path},
         "turnview: invalid colour 'red' for '--me' (blue, yellow or white) (see 'turnview "
         "--help')\n"},
        {{"--me=", path},
         "turnview: option '--me' needs a colour: blue, yellow or white (see 'turnview --help')\n"},
        // After the path as before it.
        {{"--csv", path, "--me"},
         "turnview: option '--me' needs a colour: blue, yellow or white (see 'turnview --help')\n"},
        {{"--me", "blue"},
         "turnview: option '--me' needs the path of TURN.BIN (see 'turnview --help')\n"},
    };
    for (const auto& test : cases) {
        const ProcessResult result = RunTurnview(test.arguments);
        EXPECT_EQ(result.exitStatus, 2) << test.message;
        EXPECT_EQ(result.err, test.message);
        EXPECT_EQ(result.out, "");
    }
}

// Options after a path, as GNU programs take them: the same output as before it.
TEST(CommandLine, OptionsAfterAPathAreReadAsBeforeIt) {
    TempDir dir;
    std::mt19937 random(1582);
    const std::string path = dir.Write("TURN.BIN", RandomCampaign(random).bytes);
    const std::string other = dir.Write("OTHER.BIN", RandomCampaign(random).bytes);
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"--summary", path, "--me", "yellow"}, {"--me", "yellow", "--summary", path}},
        {{path, "--summary", other, "--me=white"}, {"--me=white", "--summary", path, other}},
        {{"--timeline", path, "first", "--me", "blue", "last"},
         {"--me", "blue", "--timeline", path, "first", "last"}},
        {{path, "--at", "last", "--map"}, {"--map", "--at", "last", path}},
    };
    for (const auto& [after, before] : cases) {
        const ProcessResult expected = RunTurnview(before);
        ASSERT_EQ(expected.exitStatus, 0) << expected.err;
        const ProcessResult result = RunTurnview(after);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.out, expected.out) << testing::PrintToString(after);
    }
    // "--" ends the options: what follows is a path, whatever it begins with.
    const ProcessResult dashed = RunTurnview({"--csv", path, "--", "--me"});
    EXPECT_EQ(dashed.exitStatus, 0);
    EXPECT_EQ(dashed.out, RunTurnview({"--csv", path}).out);
}

// --- the chronicle

TEST(ChronicleOption, SameBytesEveryRunAndEveryKeyMomentInBothLanguages) {
    std::mt19937 random(1573);
    TempDir dir;
    for (int file = 0; file < 4; ++file) {
        const std::string path =
            dir.Write("TURN" + std::to_string(file) + ".BIN", RandomCampaign(random).bytes);
        const std::string name = "TURN" + std::to_string(file) + ".BIN";
        // Each language's heading, and each key moment --summary ranks in that language, by
        // its date.
        const struct {
            const char* language;
            std::string heading;
            std::string beforeDate;
            std::string other;  // the other language's heading, never written
        } languages[] = {
            {"ja", "# " + name + " 年代記\n\n", "位）: ", ": chronicle\n"},
            {"en", "# " + name + ": chronicle\n\n", ": ", " 年代記\n"},
        };
        for (const auto& language : languages) {
            SCOPED_TRACE(language.language);
            const ProcessResult chronicle =
                RunTurnview({"--chronicle", path, "--lang", language.language});
            EXPECT_EQ(chronicle.exitStatus, 0);
            EXPECT_EQ(chronicle.err, "");
            EXPECT_EQ(RunTurnview({"--chronicle", path, "--lang", language.language}).out,
                      chronicle.out);
            EXPECT_TRUE(chronicle.out.starts_with(language.heading)) << chronicle.out;
            EXPECT_EQ(chronicle.out.find(language.other), std::string::npos) << chronicle.out;
            const std::string summary =
                RunTurnview({"--summary", path, "--lang", language.language}).out;
            const std::size_t moments = summary.find(":\n  1. ");
            std::istringstream lines(moments == std::string::npos ? ""
                                                                  : summary.substr(moments + 2));
            for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
                const std::string date = line.substr(5, line.find(':') - 5);
                EXPECT_NE(chronicle.out.find(language.beforeDate + date + ":"), std::string::npos)
                    << date;
            }
        }
        // Both: the Japanese chronicle, then the English.
        const ProcessResult both = RunTurnview({"--chronicle", path, "--lang", "ja+en"});
        EXPECT_EQ(both.out, RunTurnview({"--chronicle", path, "--lang", "ja"}).out +
                                RunTurnview({"--chronicle", path, "--lang", "en"}).out);
    }
}

TEST(ChronicleOption, InTheLocalesCharsetAndAFileThatCannotBeReadIsOneLine) {
    TempDir dir;
    const std::string path = Campaign(dir, 12);
    const ProcessResult sjis =
        RunTurnview({"--chronicle", path}, {.env = {{"LC_ALL", "ja_JP.SJIS"}}});
    EXPECT_EQ(sjis.exitStatus, 0);
    EXPECT_NE(sjis.out.find(ShiftJis(" 年代記\n")), std::string::npos) << sjis.out;
    EXPECT_EQ(sjis.out.find("年"), std::string::npos);
    const ProcessResult missing = RunTurnview({"--chronicle", dir.Path() + "/NONE.BIN"});
    EXPECT_EQ(missing.exitStatus, 217);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
}

// --pictures DIR: a picture a chapter in the folder (made where missing), each named after its
// chapter's paragraph; the same bytes every run.
TEST(ChronicleOption, PicturesBesideTheChronicle) {
    TempDir dir;
    const std::string path = Campaign(dir);
    const std::string folder = dir.Path() + "/pictures";
    const ProcessResult chronicle =
        RunTurnview({"--chronicle", path, "--pictures", folder, "--lang", "en"});
    EXPECT_EQ(chronicle.exitStatus, 0);
    EXPECT_EQ(chronicle.err, "");
    std::vector<std::string> linked;
    std::istringstream lines(chronicle.out);
    std::string previous;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("![")) linked.push_back(line);
        if (line.starts_with("## ")) previous = line.substr(3);
    }
    ASSERT_GE(linked.size(), 2U) << chronicle.out;
    for (std::size_t i = 0; i < linked.size(); ++i) {
        const std::string file = folder + "/chapter-" + std::to_string(i + 1) + ".svg";
        EXPECT_TRUE(linked[i].ends_with("](" + file + ")")) << linked[i];
        std::ifstream picture(file, std::ios::binary);
        const std::string svg((std::istreambuf_iterator<char>(picture)), {});
        EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"880\""))
            << file;
        // The picture's title is its chapter's name, as the link's text.
        const std::string name = linked[i].substr(2, linked[i].find("](") - 2);
        EXPECT_NE(svg.find("<title>" + name + "</title>"), std::string::npos) << name;
    }
    EXPECT_FALSE(
        std::filesystem::exists(folder + "/chapter-" + std::to_string(linked.size() + 1) + ".svg"));
    const ProcessResult again =
        RunTurnview({"--chronicle", path, "--pictures", folder, "--lang", "en"});
    EXPECT_EQ(again.out, chronicle.out);
    // Without --chronicle, or where the folder cannot be made: said, nothing written out.
    EXPECT_EQ(RunTurnview({"--summary", path, "--pictures", folder}).exitStatus, 2);
    EXPECT_EQ(RunTurnview({path, "--pictures", folder}).exitStatus, 2);
    EXPECT_EQ(RunTurnview({"--chronicle", path, "--pictures"}).exitStatus, 2);
    const ProcessResult blocked =
        RunTurnview({"--chronicle", path, "--pictures", path + "/inside"});
    EXPECT_EQ(blocked.exitStatus, 1);
    EXPECT_EQ(blocked.out, "");
    EXPECT_TRUE(blocked.err.starts_with("turnview: cannot write the picture '")) << blocked.err;
}

TEST(TimelineOption, ShiftJisInAShiftJisLocaleAndNothingWithoutAChange) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(3);
    std::uint8_t owari = 0;
    while (ProvinceEnglishName(owari) != "Owari") ++owari;
    image.SetState(1551, 2, owari, 1);  // yellow in autumn 1551 only
    const std::string path = dir.Write("TURN.BIN", image.bytes);
    const ProcessResult timeline =
        RunTurnview({"--timeline", path}, {.env = {{"LC_ALL", "ja_JP.SJIS"}}});
    EXPECT_EQ(timeline.exitStatus, 0);
    EXPECT_EQ(timeline.out,
              ShiftJis("3\t1551年 秋\tautumn 1551\t尾張\tOwari\t青→黄\tblue→yellow\n"));
    const ProcessResult none =
        RunTurnview({"--timeline", dir.Write("NONE.BIN", HistoryImage().bytes)});
    EXPECT_EQ(none.exitStatus, 0);
    EXPECT_EQ(none.out, "");
}

// --- command lines as users type them

TEST(CommandLine, WordsUsersTypeAreReadAsMeantOrRefusedWithAUsageError) {
    TempDir dir;
    const std::string path = Campaign(dir, 8);
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string firstLine;  // of standard error
    } cases[] = {
        {{"--play", "0.5", path}, 0, ""},
        {{"--play=0.0500", path}, 0, ""},
        {{"--csv", "--map", path},
         2,
         "turnview: option '--csv' cannot be combined with --map, --at or --play (see 'turnview "
         "--help')"},
        {{"--summary", path, "--play"},
         2,
         "turnview: option '--summary' cannot be combined with --map, --at or --play (see "
         "'turnview --help')"},
        {{"--csv", "-x", path}, 2, "turnview: unknown option '-x' (see 'turnview --help')"},
        {{"--csv", "--help"}, 0, ""},
        {{"--at", "\x1b[2J\xff", path},
         2,
         "turnview: invalid turn '?[2J?' for '--at' (a turn such as 1570, 1570-summer, summer "
         "1570, 1570-2, 99, first or last) (see 'turnview --help')"},
        {{"--at", "1700\x07", path},
         2,
         "turnview: invalid turn '1700?' for '--at' (a turn such as 1570, 1570-summer, summer "
         "1570, 1570-2, 99, first or last) (see 'turnview --help')"},
        // Bidirectional controls (a right-to-left override, the Arabic letter mark) as '?'.
        {{"--at",
          "\xe2\x80\xae"
          "0751\xd8\x9c",
          path},
         2,
         "turnview: invalid turn '?0751?' for '--at' (a turn such as 1570, 1570-summer, summer "
         "1570, 1570-2, 99, first or last) (see 'turnview --help')"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunTurnview(c.arguments);
        EXPECT_EQ(run.exitStatus, c.status) << testing::PrintToString(c.arguments);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
        if (c.status == 2) {
            EXPECT_EQ(run.out, "") << testing::PrintToString(c.arguments);
        }
    }
    // A path that begins with '-' follows "--".
    dir.Write("-odd.bin", HistoryImage().bytes);
    const ProcessResult odd = RunProcess(
        {"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" --csv -- -odd.bin", dir.Path(), Turnview});
    EXPECT_EQ(odd.exitStatus, 0) << odd.err;
    EXPECT_TRUE(odd.out.starts_with("year,season,")) << odd.out;
}

// --- playing, in a terminal

// The campaign views' three lines under the key line (row 18): where we are and what changed,
// what is playing, the extra keys; the cursor rests below them.
constexpr int PositionRow = 19;
constexpr int PlayRow = 20;
constexpr int KeysRow = 21;

// Adds to the shared terminal fixture a wait for a finished screen, used where keys step through
// the turns by hand.
class PlayOption : public ViewerInTerminal {
  protected:
    // A whole screen of that turn: the cursor rests below the status lines last.
    bool ShowsWhole(const std::string& date) {
        return session_->WaitUntil([&] {
            // The date is on row 0, so it can be there while the lower rows are still being drawn.
            // Waiting for the cursor at row 22, just under the key hints, makes later reads of the
            // other rows reliable.
            return Screen().RowText(0) == date && Screen().Cursor() == std::make_pair(22, 0);
        });
    }
};

// In English, as the terminal's locale (C.UTF-8) asks.
const std::string PlayingLine = "playing, 0.1 s a season, P pauses";
const std::string PausedLine = "paused, P plays";
const std::string FinishedLine = "at the end, P plays again";

// The twelve turns of the file played here, in order.
const std::vector<std::string> Dates = {"1551年  春", "1551年  夏", "1551年  秋", "1551年  冬",
                                        "1552年  春", "1552年  夏", "1552年  秋", "1552年  冬",
                                        "1553年  春", "1553年  夏", "1553年  秋", "1553年  冬"};

TEST_F(PlayOption, StepsOnItsOwnToTheLastTurnPausesOnPAndKeepsItsKeys) {
    Launch({Turnview, "--play=0.1", Demo(Dates.size())});
    ASSERT_TRUE(Shows(PlayRow, PlayingLine));
    // On its own to the last recorded turn, and no further, without a beep.
    ASSERT_TRUE(Shows(0, Dates.back()));
    ASSERT_TRUE(Shows(PlayRow, FinishedLine));
    EXPECT_EQ(Screen().RowText(PositionRow).rfind("12/12 | ", 0), 0U)
        << Screen().RowText(PositionRow);
    const std::size_t atEnd = session_->Output().size();
    session_->Settle(std::chrono::milliseconds(400));
    EXPECT_EQ(session_->Output().size(), atEnd);
    EXPECT_EQ(Screen().Bells(), 0);

    // At the end P plays again from the start; early on, P pauses.
    session_->Send("p");
    ASSERT_TRUE(Shows(PlayRow, PlayingLine));
    ASSERT_TRUE(session_->WaitUntil([&] { return Screen().RowText(0) != Dates.back(); }));
    session_->Send("p");
    ASSERT_TRUE(Shows(PlayRow, PausedLine));
    const auto paused = std::find(Dates.begin(), Dates.end(), Screen().RowText(0));
    ASSERT_LT(paused, Dates.end() - 2);
    const std::size_t whilePaused = session_->Output().size();
    session_->Settle(std::chrono::milliseconds(500));
    EXPECT_EQ(session_->Output().size(), whilePaused);

    // Space and Backspace step as ever; P plays on to the end.
    session_->Send(" ");
    EXPECT_TRUE(ShowsWhole(*(paused + 1)));
    session_->Send("\x7F");
    EXPECT_TRUE(ShowsWhole(*paused));
    EXPECT_EQ(Screen().RowText(PlayRow), PausedLine);
    session_->Send("P");
    ASSERT_TRUE(Shows(0, Dates.back()));
    ASSERT_TRUE(Shows(PlayRow, FinishedLine));

    session_->Send("\x1B");
    const std::optional<int> status = session_->WaitForExit();
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
}

// While the window is too small for the turn, playing waits; it goes on once the turn shows.
TEST_F(PlayOption, WaitsWhileTheWindowIsTooSmall) {
    Launch({Turnview, "--play=0.1", Demo(Dates.size())});
    ASSERT_TRUE(Shows(PlayRow, PlayingLine));
    session_->Resize(24, 40);
    ASSERT_TRUE(session_->WaitUntil([&] { return Screen().RowText(0) == "Terminal too small:"; }));
    const std::size_t whileSmall = session_->Output().size();
    session_->Settle(std::chrono::milliseconds(500));
    EXPECT_EQ(session_->Output().size(), whileSmall);
    session_->Resize(24, 80);
    ASSERT_TRUE(Shows(0, Dates.back()));
    session_->Send("\x1B");
    EXPECT_TRUE(session_->WaitForExit());
}

// --- the campaign views' keys, in a terminal

class CampaignKeysInTerminal : public ViewerInTerminal {
  protected:
    std::string Campaign228() {
        HistoryImage image;
        image.RecordTurns(228);
        // Owari (17) yellow from spring 1570 (turn 77) on.
        for (std::uint16_t turn = 77; turn <= 228; ++turn) {
            image.SetState(YearOfTurn(turn), SeasonOfTurn(turn), 17, 1);
        }
        return dir_.Write("TURN.BIN", image.bytes);
    }
    // Waits for the date, the start of the position line and the resting cursor together. The
    // position is matched as a prefix, so callers can give just "2/228 ・" when what changed is not
    // their concern.
    bool ShowsTurn(const std::string& date, const std::string& position) {
        return session_->WaitUntil([&] {
            return Screen().RowText(0) == date &&
                   Screen().RowText(PositionRow).rfind(position, 0) == 0 &&
                   Screen().Cursor() == std::make_pair(22, 0);
        });
    }
};

TEST_F(CampaignKeysInTerminal, TheMapGoesAnywhereAndMarksWhatChanged) {
    Launch({Turnview, "--lang", "ja+en", "--map", Campaign228()});
    ASSERT_TRUE(ShowsTurn("1551年  春", "1/228 ・ 変化なし / no change"));
    EXPECT_EQ(Screen().RowText(KeysRow).rfind("g 移動 go to  ←→ 季 season", 0), 0U);
    session_->Send("\x1B[C");  // Right
    ASSERT_TRUE(ShowsTurn("1551年  夏", "2/228 ・"));
    session_->Send("\x1B[B");  // Down
    ASSERT_TRUE(ShowsTurn("1552年  夏", "6/228 ・"));
    session_->Send("\x1B[F");  // End
    ASSERT_TRUE(ShowsTurn("1607年  冬", "228/228 ・"));
    session_->Send("\x1B[H");  // Home
    ASSERT_TRUE(ShowsTurn("1551年  春", "1/228 ・"));
    session_->Send("g1570\r");
    ASSERT_TRUE(ShowsTurn("1570年  春", "77/228 ・ 尾張 青→黄 / changes"));
    // Owari's tile (row 6 of the map, the screen's row 10, its seventh tile) is underlined;
    // Mino's beside it is not.
    const MapTile owari = ProvinceMapTiles[17];
    const int row = 4 + owari.row;
    const int column = owari.column * 7 + 2;
    EXPECT_TRUE(Screen().Underline(row, column));
    EXPECT_FALSE(Screen().Underline(row, column - 7));
    session_->Send("\x1B[C");
    ASSERT_TRUE(ShowsTurn("1570年  夏", "78/228 ・ 変化なし / no change"));
    EXPECT_FALSE(Screen().Underline(row, column));
    session_->Send("\x1B");
    const std::optional<int> status = session_->WaitForExit();
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// In a wide terminal the key hints take its width (all of them from 100 columns), and PgDn
// says why the turn it reached is notable.
// The comparison's line in the window whatever its width, the grid in place of a map that does
// not fit included: nothing wraps onto the next row or scrolls the date away.
// Read in both languages, as these tests ask.
const std::string BothPausedLine = "一時停止中 ・ P: 再生 / paused, P plays";

TEST_F(CampaignKeysInTerminal, TheComparisonFitsEveryWindow) {
    for (const int columns : {56, 60, 80}) {
        SCOPED_TRACE(columns);
        TerminalOptions options;
        options.rows = 24;
        options.columns = columns;
        Launch({Turnview, "--lang", "ja+en", "--map", DEMO_HISTORY}, options);
        ASSERT_TRUE(ShowsTurn("1551年  春", "1/228 ・"));
        session_->Send("c");
        session_->Send("\x1B[F");  // End
        ASSERT_TRUE(ShowsTurn("1607年  冬", "228/228 ・ 比較 1551年 春: 石高 +1488万石"));
        // A line wider than the window would have wrapped onto the next row.
        EXPECT_EQ(Screen().RowText(PlayRow), BothPausedLine) << Screen().RowText(PositionRow);
        session_->Send("\x1B");
        EXPECT_TRUE(session_->WaitForExit());
    }
    // A window made narrower refits the lines as it redraws.
    TerminalOptions wide;
    wide.rows = 24;
    wide.columns = 130;
    Launch({Turnview, "--lang", "ja+en", "--map", DEMO_HISTORY}, wide);
    ASSERT_TRUE(ShowsTurn("1551年  春", "1/228 ・"));
    session_->Send("c");
    session_->Send("\x1B[F");  // End
    ASSERT_TRUE(ShowsTurn("1607年  冬", "228/228 ・ 比較 1551年 春: 石高 +1488万石"));
    session_->Resize(24, 56);
    ASSERT_TRUE(session_->WaitUntil([&] { return Screen().RowText(PlayRow) == BothPausedLine; }))
        << Screen().RowText(PositionRow);
    EXPECT_TRUE(Screen().RowText(PositionRow).starts_with("228/228 ・ 比較"))
        << Screen().RowText(PositionRow);
    session_->Send("\x1B");
    EXPECT_TRUE(session_->WaitForExit());
}

TEST_F(CampaignKeysInTerminal, WideHintsAndWhyPgDnStopped) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(40);
    for (std::size_t turn = 0; turn < 40; ++turn) {
        image.SetRank(turn, turn < 10 ? 21 : 7);  // 21 to 7 at turn 11, autumn 1553
    }
    TerminalOptions wide;
    wide.columns = 120;
    Launch({Turnview, "--lang", "ja+en", "--map", dir.Write("TURN.BIN", image.bytes)}, wide);
    ASSERT_TRUE(ShowsTurn("1551年  春", "1/40 ・"));
    EXPECT_NE(Screen().RowText(KeysRow).find("PgDn/PgUp 転機 key moment"), std::string::npos)
        << Screen().RowText(KeysRow);
    session_->Send("\x1B[6~");  // PgDn
    ASSERT_TRUE(ShowsTurn("1553年  秋", "11/40 ・ "));
    // Both languages do not fit 120 columns: the Japanese alone.
    EXPECT_EQ(
        Screen().RowText(PositionRow),
        "11/40 ・ 転機 1/1（1位）: 1553年 秋: 最高の順位 7位、順位 10 位に届く。順位 21→7 (↑14)");
    session_->Send("\x1B[C");  // Right: the reason goes with the move that found it
    ASSERT_TRUE(ShowsTurn("1553年  冬", "12/40 ・ "));
    EXPECT_EQ(Screen().RowText(PositionRow).find("最高"), std::string::npos);
    session_->Send("\x1B");
    EXPECT_TRUE(session_->WaitForExit());
}

// Without an option the same keys only redraw, as they always have: the bytes through a pipe
// are those of as many redraws of the first turn.
TEST(CampaignKeys, WithoutAnOptionTheKeysOnlyRedraw) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(20);
    const std::string path = dir.Write("TURN.BIN", image.bytes);
    // Four special keys at two redraws each and one for g make nine, hence nine plain letters in
    // the run to compare with. The final Escape ends both.
    const ProcessResult keys = RunTurnview({path}, {.input = "\x1B[C\x1B[B\x1B[F\x1B[6~g\x1B"});
    // Each special key is two codes, each a redraw; g one more.
    const ProcessResult redraws = RunTurnview({path}, {.input = std::string(9, 'x') + "\x1B"});
    EXPECT_EQ(keys.exitStatus, 0);
    EXPECT_EQ(keys.out, redraws.out);
}

// Keys that arrive together in a campaign view are drawn once, with the turn the last of them
// leads to: a thousand Rights in one read write about one screen and end where End does.
TEST(CampaignKeys, ABurstIsDrawnOnceAtTheTurnItLeadsTo) {
    TempDir dir;
    const std::string path = Campaign(dir);
    std::string rights;
    // Far more than the 227 moves that lead from the first turn to the last, so the surplus must
    // stop at the last turn and not wrap round.
    for (int i = 0; i < 1000; ++i) rights += "\x1B[C";
    const ProcessResult burst = RunTurnview({"--map", path}, {.input = rights + "\x1B"});
    const ProcessResult end = RunTurnview({"--map", path}, {.input = "\x1B[F\x1B"});
    const ProcessResult first = RunTurnview({"--map", path}, {.input = "\x1B"});
    ASSERT_EQ(burst.exitStatus, 0);
    // The run that only quits gives the size of one screen. The limit of four leaves room for a
    // few extra drawings, while drawing the 227 turns on the way one by one would go far past it.
    EXPECT_LT(burst.out.size(), 4 * first.out.size());
    VirtualScreen afterBurst;
    afterBurst.Feed(burst.out);
    VirtualScreen afterEnd;
    afterEnd.Feed(end.out);
    EXPECT_EQ(afterBurst.RowText(0), "1607年  冬");
    for (int row = 0; row < 24; ++row) {
        // Row by row the burst must leave the same picture as End, so skipping the screens in
        // between left nothing stale behind.
        EXPECT_EQ(afterBurst.RowText(row), afterEnd.RowText(row)) << "row " << row;
    }
}

// g's question in EUC-JP: Backspace takes away the whole of 夏, and the answer typed again
// reaches summer, as in Shift-JIS and UTF-8.
TEST(CampaignKeys, TheQuestionErasesOneCharacterInEveryCharset) {
    TempDir dir;
    const std::string path = Campaign(dir);
    struct Charset {
        std::string locale, year, summer;
    };
    const Charset charsets[] = {
        {"ja_JP.eucJP", InCodeset("年", "EUC-JP"), InCodeset("夏", "EUC-JP")},
        {"ja_JP.SJIS", ShiftJis("年"), ShiftJis("夏")},
        {"ja_JP.UTF-8", "年", "夏"}};
    for (const auto& [locale, year, summer] : charsets) {
        const ProcessResult run = RunTurnview(
            {"--at", "first", path},
            {.input = "g1551" + summer + "\x7F" + summer + "\r\x1B", .env = {{"LC_ALL", locale}}});
        ASSERT_EQ(run.exitStatus, 0) << locale;
        const std::size_t lastScreen = run.out.rfind("\x1B[1;1H");
        ASSERT_NE(lastScreen, std::string::npos) << locale;
        EXPECT_NE(run.out.find("1551" + year + "  " + summer, lastScreen), std::string::npos)
            << locale;
    }
}

}  // namespace

namespace {

// With --me, the position line counts the player's provinces and tells only the player's
// gains and losses.
TEST(MeOption, ThePositionLineSpeaksOfThePlayer) {
    TempDir dir;
    HistoryImage image;
    image.RecordTurns(3);
    // Owari (17) becomes yellow at turn 2 and Mino (18), yellow at first, white; Ise (19)
    // goes from blue to white, which is not the player's.
    for (std::uint8_t season = 0; season < 4; ++season) {
        image.SetState(1551, season, 17, season == 0 ? 0 : 1);
        image.SetState(1551, season, 18, season == 0 ? 1 : 2);
        image.SetState(1551, season, 19, season == 0 ? 0 : 2);
    }
    const std::string path = dir.Write("TURN.BIN", image.bytes);
    const struct {
        const char* language;
        std::string yours, colours;
    } cases[] = {
        {"ja", "2/3 ・ 自分の国 1 ・ +尾張, -美濃（+得る -失う）",
         "2/3 ・ 尾張 青→黄, 美濃 黄→白, 伊勢 青→白"},
        {"en", "2/3 | yours 1 | +Owari, -Mino (yours: +gained -lost)",
         // The grid's width holds two changes in English.
         "2/3 | Owari blue→yellow, Mino yellow→white 1 more"},
        {"ja+en", "2/3 ・ 自分の国 1 ・ +尾張, -美濃 / yours: +gained -lost",
         "2/3 ・ 尾張 青→黄, 美濃 黄→白, 伊勢 青→白 / changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const ProcessResult yours = RunTurnview(
            {"--me", "yellow", "--at", "2", "--lang", c.language, path}, {.input = "\x1B"});
        EXPECT_EQ(yours.exitStatus, 0);
        VirtualScreen screen(24, 80);
        screen.Feed(yours.out);
        EXPECT_EQ(screen.RowText(PositionRow), c.yours);
        const ProcessResult colours =
            RunTurnview({"--at", "2", "--lang", c.language, path}, {.input = "\x1B"});
        VirtualScreen plain(24, 80);
        plain.Feed(colours.out);
        EXPECT_EQ(plain.RowText(PositionRow), c.colours);
    }
}

}  // namespace
