/*
 * Drives a TurnDisplay through scripted ports and checks the bytes it writes. Shown supplies the
 * window size and collects the writes, so a test resizes by assigning `size` and reads the outcome
 * from `writes`. A clear appears as a fixed prefix before the turn screen, which is how the tests
 * tell drawing in place from drawing afresh.
 */
#include "turn_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "history_fixture.h"
#include "turn_screen.h"

namespace {

// A display over a scripted window size, keeping every write.
struct Shown {
    HistoryImage image;
    TurnRecord record = image.Decoded();
    ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    std::optional<ScreenSize> size;
    std::vector<std::string> writes;
    TurnDisplay Display(bool blackBackground = false, TurnLayout layout = TurnLayout::Grid) {
        // The display refers to this object's members and the ports capture `this`, so a Shown
        // must stay in place for as long as its display is used.
        return TurnDisplay(record, texts,
                           {[this](std::string_view screen) { writes.emplace_back(screen); },
                            [this] { return size; }},
                           blackBackground, layout);
    }
    std::string Turn(std::uint16_t year, std::uint8_t season) const {
        std::string screen;
        DrawTurnScreen(screen, record, texts, year, season);
        return screen;
    }
};

// Bright white text, the whole screen erased, the cursor at the top left.
const std::string Afresh = "\x1B[97m\x1B[2J\x1B[1;1H";

TEST(TurnDisplay, UnknownSizeDrawsInPlaceAsEver) {
    Shown shown;
    TurnDisplay display = shown.Display();
    display.Show(1551, 0);
    display.Show(1551, 1);
    EXPECT_EQ(shown.writes, (std::vector{shown.Turn(1551, 0), shown.Turn(1551, 1)}));
}

// The second write has no clear because nothing changed; the third clears because Show itself
// notices the new size, and the last because ShowAfresh clears at any size.
TEST(TurnDisplay, ResizeOrResumeDrawsFromAClearedScreen) {
    Shown shown;
    shown.size = ScreenSize{80, 24};
    TurnDisplay display = shown.Display();
    display.Show(1551, 0);
    display.Show(1551, 0);
    shown.size = ScreenSize{100, 30};
    display.Show(1551, 1);
    display.ShowAfresh(1551, 1);
    EXPECT_EQ(shown.writes,
              (std::vector{shown.Turn(1551, 0), shown.Turn(1551, 0), Afresh + shown.Turn(1551, 1),
                           Afresh + shown.Turn(1551, 1)}));
}

TEST(TurnDisplay, TooSmallShowsTheNoticeUntilTheTurnFits) {
    Shown shown;
    // The grid needs 56x20, so this is one column short, the next window one row short, and the
    // third an exact fit.
    shown.size = ScreenSize{55, 24};
    TurnDisplay display = shown.Display();
    display.Show(1551, 0);
    shown.size = ScreenSize{80, 19};
    display.ShowAfresh(1551, 0);
    shown.size = ScreenSize{56, 20};
    display.ShowAfresh(1551, 0);
    ASSERT_EQ(shown.writes.size(), 3U);
    EXPECT_EQ(shown.writes[0], Afresh +
                                   "端末が小さすぎます。\r\n"
                                   "56x20 以上が必要です（今 55x24）\r\n"
                                   "Terminal too small:\r\n"
                                   "needs 56x20, now 55x24\r\n");
    EXPECT_NE(shown.writes[1].find("now 80x19\r\n"), std::string::npos);
    EXPECT_EQ(shown.writes[2], Afresh + shown.Turn(1551, 0));
}

// The map and the status line need their own sizes, and the notice names them.
TEST(TurnDisplay, TheNoticeNamesTheSizeOfTheScreenShown) {
    // In the first case the grid does not fit either, with 55 columns for 56, and in the second a
    // status line makes both layouts 21 rows high in a window of 20, so neither map falls back to
    // the grid.
    const struct {
        TurnLayout layout;
        bool statusLine;
        ScreenSize window;
        const char* needs;
    } cases[] = {
        {TurnLayout::Map, false, {55, 24}, "needs 77x20, now 55x24"},
        {TurnLayout::Map, true, {80, 20}, "needs 77x21, now 80x20"},
        {TurnLayout::Grid, true, {56, 20}, "needs 56x21, now 56x20"},
    };
    for (const auto& c : cases) {
        Shown shown;
        shown.size = c.window;
        TurnDisplay display = shown.Display(false, c.layout);
        if (c.statusLine) display.SetStatusLine("playing");
        display.Show(1551, 0);
        ASSERT_EQ(shown.writes.size(), 1U);
        EXPECT_NE(shown.writes[0].find(c.needs), std::string::npos) << shown.writes[0];
        EXPECT_TRUE(display.ShowingNotice());
        shown.size = ScreenSize{80, 24};
        display.Show(1551, 0);
        // The year at the top left shows that the turn has replaced the notice.
        EXPECT_NE(shown.writes[1].find("\x1B[1;1H1551"), std::string::npos) << c.needs;
        EXPECT_FALSE(display.ShowingNotice());
    }
}

TEST(TurnDisplay, LightTerminalsGetABlackBackgroundBeforeEveryClear) {
    Shown shown;
    shown.size = ScreenSize{80, 24};
    TurnDisplay display = shown.Display(true);
    display.ShowAfresh(1560, 2);
    // Too small even for the grid, so the second write is the notice; only its start is compared.
    shown.size = ScreenSize{40, 10};
    display.Show(1560, 2);
    const std::string blackAfresh = "\x1B[97m\x1B[40m\x1B[2J\x1B[1;1H";
    EXPECT_EQ(shown.writes[0], blackAfresh + shown.Turn(1560, 2));
    EXPECT_EQ(shown.writes[1].rfind(blackAfresh, 0), 0U);
}

}  // namespace

namespace {

// A light background learned after the first screen: the next showing clears to black, once.
TEST(TurnDisplay, ABackgroundLearnedLateClearsToBlackOnce) {
    Shown shown;
    shown.size = ScreenSize{80, 24};
    TurnDisplay display = shown.Display(false);
    display.Show(1551, 0);
    display.UseBlackBackground();
    display.Show(1551, 1);
    // Black is already in use, so this call does nothing and the third turn is drawn in place.
    display.UseBlackBackground();
    display.Show(1551, 2);
    EXPECT_EQ(shown.writes[0], shown.Turn(1551, 0));
    EXPECT_EQ(shown.writes[1], "\x1B[97m\x1B[40m\x1B[2J\x1B[1;1H" + shown.Turn(1551, 1));
    EXPECT_EQ(shown.writes[2], shown.Turn(1551, 2));
}

}  // namespace
