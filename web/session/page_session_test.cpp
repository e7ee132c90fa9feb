#include "page_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "province_names.h"
#include "screen_control.h"
#include "turn_queries.h"
#include "turn_screen.h"
#include "turn_words.h"
#include "viewer_state.h"

namespace {

using namespace std::chrono_literals;

// A session whose terminal, bell and timer are recorded.
struct RecordedPage {
    std::vector<std::string> writes;
    int bells = 0;
    std::vector<std::chrono::milliseconds> waits;
    PageSession session{{[this](std::string_view bytes) { writes.emplace_back(bytes); },
                         [this] { ++bells; },
                         [this](std::chrono::milliseconds wait) { waits.push_back(wait); }}};

    std::string Output() const {
        std::string all;
        for (const std::string& write : writes) all += write;
        return all;
    }
};

class PageSessionTest : public ::testing::Test {
  protected:
    PageSessionTest() {
        image.RecordTurns(5);
        image.SetKokudaka(1, 1234);
        image.SetState(1551, 1, 3, 1);
        record = image.Decoded();
    }

    // The turn screen as the console program's campaign views draw it for the same record,
    // with their lines under the key line, in the page's width: paused, or played to the end.
    std::string TurnScreen(std::uint16_t year, std::uint8_t season, bool played = false) const {
        ViewerState state = StartViewerState(record);
        GoToTurn(state, TurnOf(year, season));
        const CampaignView view(record, texts);
        Autoplay autoplay(PagePlayInterval, 1, texts);
        if (!played) autoplay.Pause();
        const std::vector<std::string> lines =
            view.StatusLines(state, autoplay, PageScreenSize().columns);
        std::string screen;
        DrawTurnScreen(screen, record, texts, year, season, TurnLayout::Grid, lines);
        return screen;
    }

    HistoryImage image;
    TurnRecord record;
    ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    RecordedPage page;
};

// How the page says to give it a file, in both languages, as it starts.
const std::string Instructions =
    "TURN.BIN をこの画面にドロップするか、\r\n上のボタンで選択せよ。\r\n"
    "Drop TURN.BIN on this page,\r\nor choose it with the button "
    "above.\r\n\r\n";
const std::string DemoHint = "「デモ」で見本の記録を表示  (Demo: a sample history)\r\n";

TEST_F(PageSessionTest, WelcomeTellsHowToGiveAFile) {
    page.session.ShowWelcome();
    std::string expected;
    SetTextColor(expected, White);
    ClearScreen(expected);
    SetTextColor(expected, White);
    expected += Instructions;
    SetTextColor(expected, Green);
    expected += DemoHint;
    EXPECT_EQ(page.Output(), expected);
    EXPECT_FALSE(page.session.Viewing());
}

// The page's language switched: what the terminal shows drawn again in it, the welcome, a
// turn's lines and a failure alike; the turn screen itself stays the game's.
TEST_F(PageSessionTest, TheLanguageChosenRedrawsWhatIsShown) {
    page.session.ShowWelcome();
    page.writes.clear();
    page.session.SetLanguage(Language::English);
    EXPECT_NE(
        page.Output().find("Drop TURN.BIN on this page,\r\nor choose it with the button above."),
        std::string::npos)
        << page.Output();
    EXPECT_NE(page.Output().find("Demo: a sample history\r\n"), std::string::npos);
    EXPECT_EQ(page.Output().find("ドロップ"), std::string::npos);
    page.session.Open(image.bytes, "TURN.BIN");
    EXPECT_NE(page.Output().find("1/"), std::string::npos);
    page.writes.clear();
    page.session.SetLanguage(Language::Japanese);
    const std::string japanese = page.Output();
    EXPECT_NE(japanese.find("1551年  春"), std::string::npos);
    EXPECT_NE(japanese.find("g 移動  ←→ 季"), std::string::npos) << japanese;
    EXPECT_EQ(japanese.find("go to"), std::string::npos) << japanese;
    page.writes.clear();
    page.session.SetLanguage(Language::English);
    EXPECT_NE(page.Output().find("g go to  ←→ season"), std::string::npos) << page.Output();
    EXPECT_EQ(page.Output().find("移動"), std::string::npos);
}

TEST_F(PageSessionTest, AFileStartsAsTheConsoleProgramDoes) {
    page.session.ShowWelcome();
    page.writes.clear();
    page.session.Open(image.bytes, "TURN.BIN");
    std::string expected;
    SetTextColor(expected, White);
    ClearScreen(expected);
    expected += TurnScreen(1551, 0);
    EXPECT_EQ(page.Output(), expected);
    EXPECT_TRUE(page.session.Viewing());
}

// The page's controls and what it is told after each showing.
struct ControlledPage {
    std::vector<std::string> writes;
    int bells = 0;
    std::vector<PageTurn> shown;
    std::vector<std::optional<std::chrono::milliseconds>> ticks;
    std::vector<std::pair<int, std::string>> failures;
    PageSession session{
        {[this](std::string_view bytes) { writes.emplace_back(bytes); }, [this] { ++bells; },
         [](std::chrono::milliseconds) {},
         [this](std::optional<std::chrono::milliseconds> wait) { ticks.push_back(wait); },
         [this](const PageTurn& turn) { shown.push_back(turn); },
         [this](int code, std::string_view line) { failures.emplace_back(code, line); }}};
};

// Bytes as a terminal sends them, and the turn they lead to from spring 1551.
struct KeyCase {
    const char* name;
    std::string bytes;
    std::uint16_t year;
    std::uint8_t season;
    int bells;
    bool batch;  // several keys at once: drawn once, from a cleared screen
};

TEST_F(PageSessionTest, KeysGoThroughTheTerminalDecoder) {
    const KeyCase cases[] = {
        {"Space", " ", 1551, 1, 0, false},
        {"Space twice, DEL back", "  \x7f", 1551, 1, 0, true},
        {"Ctrl+H back at the start", "\x08", 1551, 0, 1, false},
        // As in the console's campaign views, an extended code is no character.
        {"Alt+D, whose extended code is Space's",
         "\x1b"
         "d",
         1551, 0, 0, true},
        // Up at the first year rings; Ctrl+Right is no key of the viewer's.
        {"arrows: a year back, a year on", "\x1b[A\x1b[B\x1b[1;5C", 1552, 0, 1, true},
        {"Right, Left, Right", "\x1b[C\x1b[D\x1b[C", 1551, 1, 0, true},
        {"End, then Home (rxvt's)", "\x1b[F\x1b[7~", 1551, 0, 0, true},
        {"g and an answer", "g1551年 秋\r", 1551, 2, 0, true},
        // Two beeps in the batch, one bell.
        {"past the last recorded turn", "      ", 1552, 0, 1, true},
        {"typed kana redraw", "あ", 1551, 0, 0, true},
    };
    for (const KeyCase& key : cases) {
        SCOPED_TRACE(key.name);
        RecordedPage fresh;
        fresh.session.Open(image.bytes, "TURN.BIN");
        fresh.writes.clear();
        fresh.session.Feed(key.bytes);
        ASSERT_EQ(fresh.writes.size(), 1U);
        const std::string afresh = key.batch ? "\x1B[97m\x1B[2J\x1B[1;1H" : "";
        EXPECT_EQ(fresh.writes.back(), afresh + TurnScreen(key.year, key.season));
        EXPECT_EQ(fresh.bells, key.bells);
        EXPECT_TRUE(fresh.session.Viewing());
    }
}

TEST_F(PageSessionTest, APasteOfAnySizeIsOneScreenOneBellAndOneReport) {
    ControlledPage fresh;
    fresh.session.Open(image.bytes, "TURN.BIN");
    fresh.writes.clear();
    fresh.shown.clear();
    fresh.session.Feed(std::string(60000, ' '));
    ASSERT_EQ(fresh.writes.size(), 1U);
    EXPECT_EQ(fresh.writes[0], "\x1B[97m\x1B[2J\x1B[1;1H" + TurnScreen(1552, 0));
    EXPECT_EQ(fresh.bells, 1);
    ASSERT_EQ(fresh.shown.size(), 1U);
    EXPECT_EQ(fresh.shown[0].turn, 5);
    // A key after it is a key like any other.
    fresh.session.Feed("\x7f");
    EXPECT_EQ(fresh.writes.back(), TurnScreen(1551, 3));
}

// A paste the page hands over in pieces, split anywhere (inside an arrow key's sequence too),
// is one batch as if given whole; a lone key is drawn as a key.
TEST_F(PageSessionTest, APasteInPiecesIsOneBatch) {
    const std::string keys =
        std::string(999, ' ') + "\x1B[D\x1B[D" + std::string(1000, '\x7f') + "  ";
    ControlledPage whole;
    whole.session.Open(image.bytes, "TURN.BIN");
    whole.writes.clear();
    whole.shown.clear();
    whole.session.Feed(keys);
    ASSERT_EQ(whole.shown.size(), 1U);
    for (const std::size_t piece : {1UL, 7UL, 1000UL, 1001UL}) {
        SCOPED_TRACE(piece);
        ControlledPage pieces;
        pieces.session.Open(image.bytes, "TURN.BIN");
        pieces.writes.clear();
        pieces.shown.clear();
        for (std::size_t at = 0; at < keys.size(); at += piece) {
            pieces.session.Feed(keys.substr(at, piece), at + piece < keys.size());
        }
        EXPECT_EQ(pieces.writes, whole.writes);
        EXPECT_EQ(pieces.bells, whole.bells);
        ASSERT_EQ(pieces.shown.size(), 1U);
        EXPECT_EQ(pieces.shown[0].turn, whole.shown[0].turn);
    }
    ControlledPage one;
    one.session.Open(image.bytes, "TURN.BIN");
    one.writes.clear();
    one.session.Feed(" ", true);
    EXPECT_TRUE(one.writes.empty());
    one.session.Feed("", false);
    ASSERT_EQ(one.writes.size(), 1U);
    EXPECT_EQ(one.writes[0], TurnScreen(1551, 1));
}

TEST_F(PageSessionTest, EscWaitsForTheTimerThenLeavesTheLastScreenAndAnInvitation) {
    page.session.Open(image.bytes, "TURN.BIN");
    page.session.Feed(" ");
    page.writes.clear();
    page.session.Feed("\x1b");
    // A lone ESC may yet start a sequence: nothing happens until the wait runs out.
    EXPECT_TRUE(page.writes.empty());
    ASSERT_EQ(page.waits, std::vector{LoneEscapeTimeout});
    page.session.Expire();
    // The turn stays; the invitation takes the place of the lines under the key line.
    std::string expected;
    const std::vector<std::string> invitation = {
        "別の TURN.BIN をドロップするか、上のボタンで選択せよ。",
        "Drop or choose another TURN.BIN to view it.", ""};
    DrawTurnScreen(expected, record, texts, 1551, 1, TurnLayout::Grid, invitation);
    EXPECT_EQ(page.Output(), expected);
    EXPECT_TRUE(page.session.Viewing());

    // A second Esc has nothing more to end; any other key acts from the last turn, and its
    // lines come back.
    page.writes.clear();
    page.session.Feed("\x1b");
    page.session.Expire();
    EXPECT_TRUE(page.writes.empty());
    page.session.Feed(" ");
    ASSERT_EQ(page.writes.size(), 1u);
    EXPECT_EQ(page.writes.back(), TurnScreen(1551, 2));
    page.session.Feed(" ");
    EXPECT_EQ(page.writes.back(), TurnScreen(1551, 3));
}

// The page's go-to field reads what g reads, in UTF-8, within the recorded turns.
TEST_F(PageSessionTest, ATurnNamedAsGReadsIt) {
    ControlledPage page;
    EXPECT_EQ(page.session.TurnNamed("1551"), std::nullopt);  // nothing shown yet
    page.session.Open(image.bytes, "TURN.BIN");
    const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
        {"1551年 夏", 2},    {"1551年  秋", 3},
        {"winter 1551", 4},  {"5", 5},
        {"4/5", 4},          {"1552-1", 5},
        {"last", 5},         {"1552 summer", std::nullopt},
        {"6", std::nullopt}, {"Owari", std::nullopt}};
    for (const auto& [text, turn] : cases) EXPECT_EQ(page.session.TurnNamed(text), turn) << text;
}

TEST_F(PageSessionTest, ControlsGoToTurnsWithinTheRecordedOnes) {
    ControlledPage page;
    page.session.Open(image.bytes, "TURN.BIN");
    ASSERT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(page.shown.back().turn, 1);
    EXPECT_EQ(page.shown.back().recordedTurns, 5);
    page.session.GoTo(4);
    EXPECT_EQ(page.writes.back(), TurnScreen(1551, 3));
    page.session.GoTo(99);
    EXPECT_EQ(page.writes.back(), TurnScreen(1552, 0));
    EXPECT_EQ(page.shown.back().turn, 5);
    page.session.GoTo(0);
    EXPECT_EQ(page.shown.back().turn, 1);
    // Next and previous are Space and Backspace, bells at the ends included.
    page.session.PressKey(BackspaceKey);
    EXPECT_EQ(page.bells, 1);
    page.session.PressKey(SpaceKey);
    EXPECT_EQ(page.writes.back(), TurnScreen(1551, 1));
    EXPECT_EQ(page.shown.back().year, 1551);
    EXPECT_EQ(page.shown.back().season, 1);
    // The figures of the turn shown, and the turn in words.
    EXPECT_EQ(page.shown.back().colors, (ColorCounts{66, 1, 0}));
    EXPECT_EQ(page.shown.back().words.japanese,
              "1551年 夏。石高 123万石、順位 1。黄 1、白 0、青 66");
    EXPECT_EQ(page.shown.back().words.english,
              "summer 1551, kokudaka 1,234,000 koku, rank 1; yellow 1, white 0, blue 66");
}

TEST_F(PageSessionTest, PlayStepsAtEachTickToTheLastTurnAndStops) {
    ControlledPage page;
    page.session.Open(image.bytes, "TURN.BIN");
    EXPECT_EQ(page.ticks.back(), std::nullopt);  // paused until play is pressed
    EXPECT_FALSE(page.shown.back().playing);
    page.session.SetPlayInterval(250ms);
    page.session.PressKey('p');
    EXPECT_EQ(page.ticks.back(), 250ms);
    // The line under the key line says the pace chosen.
    EXPECT_NE(page.writes.back().find("再生中 0.25秒/季 ・ P: 一時停止\x1B"), std::string::npos);
    EXPECT_TRUE(page.shown.back().playing);
    for (int i = 0; i < 4; ++i) page.session.Tick();
    EXPECT_EQ(page.writes.back(), TurnScreen(1552, 0, true));
    EXPECT_EQ(page.ticks.back(), std::nullopt);
    EXPECT_FALSE(page.shown.back().playing);
    EXPECT_EQ(page.bells, 0);
    // Esc while playing stops it.
    page.session.PressKey('p');
    EXPECT_EQ(page.shown.back().turn, 1);
    EXPECT_TRUE(page.shown.back().playing);
    page.session.PressKey(EscapeKeyCode);
    EXPECT_TRUE(page.shown.back().ended);
    EXPECT_FALSE(page.shown.back().playing);
    EXPECT_EQ(page.ticks.back(), std::nullopt);
}

// The speed can be chosen on the welcome screen, before the session has worded any playing.
TEST_F(PageSessionTest, APaceChosenBeforeAnyFileIsTheOnePlayed) {
    ControlledPage page;
    page.session.ShowWelcome();
    page.session.SetPlayInterval(500ms);
    page.session.Open(image.bytes, "TURN.BIN");
    page.session.PressKey('p');
    EXPECT_EQ(page.ticks.back(), 500ms);
    EXPECT_NE(page.writes.back().find("再生中 0.5秒/季 ・ P: 一時停止\x1B"), std::string::npos);
    // A second file keeps it.
    page.session.Open(image.bytes, "TURN.BIN");
    page.session.PressKey('p');
    EXPECT_EQ(page.ticks.back(), 500ms);
}

// For the map: each province's colour now and at the turn before, and since when it has had it.
TEST_F(PageSessionTest, EachProvincesColourSinceWhenAndBefore) {
    HistoryImage history;
    history.RecordTurns(6);
    for (std::uint8_t season = 0; season < 4; ++season) history.SetState(1551, season, 0, 2);
    history.SetState(1551, 2, 0, 1);  // white, white, yellow, white, then blue
    history.SetState(1551, 2, 1, 3);  // takes province 0's colour at that turn
    ControlledPage page;
    page.session.Open(history.bytes, "TURN.BIN");
    const auto at = [&](std::uint16_t turn) {
        page.session.GoTo(turn);
        return page.shown.back();
    };
    EXPECT_EQ(at(1).colorSince[0], 1);
    EXPECT_EQ(at(2).colorSince[0], 1);
    const PageTurn third = at(3);
    EXPECT_EQ(third.provinceColors[0], Yellow);
    EXPECT_EQ(third.colorSince[0], 3);
    EXPECT_EQ(third.provinceColors[1], Yellow);
    EXPECT_EQ(third.colorSince[1], 3);
    EXPECT_EQ(third.colorSince[2], 1);  // blue throughout
    const PageTurn fifth = at(5);
    EXPECT_EQ(fifth.provinceColors[0], Blue);
    EXPECT_EQ(fifth.colorSince[0], 5);
    EXPECT_EQ(at(4).colorSince[0], 4);
    // Each tile's words say the same colour and turn.
    const std::string name(ProvinceEnglishName(0));
    EXPECT_EQ(third.tiles[0].english, name + ": yellow since autumn 1551");
    EXPECT_EQ(third.tiles[2].english,
              std::string(ProvinceEnglishName(2)) + ": blue since spring 1551");
    EXPECT_EQ(fifth.tiles[0].english, name + ": blue since spring 1552");
    // ": 青（1552年 春から）"
    EXPECT_EQ(fifth.tiles[0].japanese.substr(fifth.tiles[0].japanese.find(':')),
              ": 青（"
              "1552年 春から）");
}

// The turn's place in the history, as the header and the pictures give it.
TEST(TurnWords, ThePlaceInTheHistory) {
    struct Case {
        std::uint16_t turn, recorded;
        std::string japanese, english;
    };
    const Case cases[] = {
        {12, 228, "12 / 228 季 ・ 1553年 冬", "turn 12 of 228, winter 1553"},
        {228, 228, "228 / 228 季 ・ 1607年 冬 ・ 最後の記録",
         "turn 228 of 228, winter 1607, last recorded turn"},
        {1, 0, "記録なし", "no turn recorded"},
    };
    for (const Case& c : cases) {
        const TurnInWords words = DescribePosition(c.turn, c.recorded);
        EXPECT_EQ(words.japanese, c.japanese) << c.turn;
        EXPECT_EQ(words.english, c.english) << c.turn;
    }
}

TEST_F(PageSessionTest, HistoryColorsAreEachTurnsColoursAsShown) {
    HistoryImage history;
    history.RecordTurns(7);
    history.SetState(1551, 1, 0, 1);
    history.SetState(1552, 2, 5, 3);
    ControlledPage page;
    EXPECT_TRUE(page.session.HistoryColors().empty());
    page.session.Open(history.bytes, "TURN.BIN");
    const std::vector<std::uint8_t> colors = page.session.HistoryColors();
    ASSERT_EQ(colors.size(), 7U * ProvinceCount);
    for (std::uint16_t turn = 1; turn <= 7; ++turn) {
        page.session.GoTo(turn);
        const ProvinceColors shown = page.shown.back().provinceColors;
        EXPECT_TRUE(std::equal(shown.begin(), shown.end(),
                               colors.begin() + (turn - 1) * std::ptrdiff_t{ProvinceCount}))
            << "turn " << turn;
    }
    EXPECT_EQ(colors[ProvinceCount + 0], Yellow);
}

TEST_F(PageSessionTest, AFailedLoadTellsThePageItsNumberAndLine) {
    ControlledPage page;
    page.session.Open(std::vector<std::uint8_t>(1000, 0), "SHORT.BIN");
    ASSERT_EQ(page.failures.size(), 1u);
    EXPECT_EQ(page.failures[0].first, 100);
    EXPECT_EQ(page.failures[0].second, "SHORT.BIN: EInOutError: Read past end of file");
    EXPECT_TRUE(page.shown.empty());
}

TEST_F(PageSessionTest, AFileThatFailsToLoadIsNamedWithTheMessageAndThePageWaits) {
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* message;
    } failures[] = {
        {std::vector<std::uint8_t>(100, 1), "Read past end of file"},
        {{}, "Read past end of file"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.message);
        RecordedPage fresh;
        fresh.session.Open(image.bytes, "TURN.BIN");
        fresh.writes.clear();
        fresh.session.Open(failure.bytes, "SHORT.BIN");
        std::string expected;
        SetTextColor(expected, White);
        ClearScreen(expected);
        expected += "SHORT.BIN: EInOutError: ";
        expected += failure.message;
        expected += "\r\n\r\n";
        SetTextColor(expected, White);
        expected += Instructions;
        SetTextColor(expected, Green);
        expected += DemoHint;
        EXPECT_EQ(fresh.Output(), expected);
        EXPECT_FALSE(fresh.session.Viewing());
        fresh.writes.clear();
        fresh.session.Feed(" ");
        EXPECT_TRUE(fresh.writes.empty());
    }
}

// Whatever an event throws, the page shows it and waits for another file; nothing escapes.
TEST_F(PageSessionTest, AFaultInAnEventIsShownAndThePageWaits) {
    const struct {
        const char* name;
        std::function<void()> event;
        const char* shown;
    } faults[] = {
        {"a standard exception", [] { throw std::runtime_error("out of order"); },
         "turnview: out of order\r\n"},
        {"anything else", [] { throw 42; }, "turnview: unknown exception\r\n"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        RecordedPage fresh;
        fresh.session.Open(image.bytes, "TURN.BIN");
        fresh.writes.clear();
        EXPECT_NO_THROW(RunPageEvent(fresh.session, fault.event));
        EXPECT_NE(fresh.Output().find(fault.shown), std::string::npos) << fresh.Output();
        EXPECT_NE(fresh.Output().find(DemoHint), std::string::npos);
        EXPECT_FALSE(fresh.session.Viewing());
    }
}

TEST(PrintableName, ControlsCannotReachTheTerminal) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"TURN.BIN", "TURN.BIN"},
        {"織田 TURN.BIN", "織田 TURN.BIN"},
        {"a\x1b[2Jb", "a?[2Jb"},
        {"bell\x07\x7f\r\n", "bell????"},
        {"csi\xc2\x9b"
         "31m",
         "csi?31m"},
        {"nbsp\xc2\xa0", "nbsp\xc2\xa0"},
        // Bidirectional controls would turn the text after the name around.
        {"RLO\u202Enib.exe", "RLO?nib.exe"},
        {"\u2066a\u2069\u200e\u200f\u202a", "?a????"},
        {"\u2065\u2070\u2010", "\u2065\u2070\u2010"},
    };
    for (const auto& test : cases) EXPECT_EQ(PrintableName(test.name), test.shown) << test.name;
}

}  // namespace
