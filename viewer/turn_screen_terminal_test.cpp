#include <gtest/gtest.h>

#include "history_fixture.h"
#include "screen_control.h"
#include "turn_queries.h"
#include "turn_screen.h"
#include "virtual_screen.h"

namespace {

// The screen as a terminal shows it, after the clear the program starts with.
class TurnScreenOnTerminal : public testing::Test {
  protected:
    void Show(const HistoryImage& image, std::uint16_t year, std::uint8_t season) {
        std::string bytes;
        // The program starts in white and clears the screen once.
        if (first_) {
            SetTextColor(bytes, White);
            ClearScreen(bytes);
        }
        first_ = false;
        DrawTurnScreen(bytes, image.Decoded(), MakeProgramTexts(OutputCharset::Utf8), year, season);
        terminal.Feed(bytes);
    }
    // Colour of province `p`'s cell: 8 columns, seven to a row from row 6.
    int ProvinceColor(int p) const { return terminal.ForegroundIndex(5 + p / 7, 8 * (p % 7) + 4); }

    VirtualScreen terminal;
    bool first_ = true;
};

TEST_F(TurnScreenOnTerminal, RowsColoursAndCursor) {
    HistoryImage image;
    const std::uint8_t states[] = {3, 0, 3, 1, 3, 2, 3};
    for (std::uint8_t p = 0; p < ProvinceCount; ++p)
        image.SetState(1555, 2, p, p < 7 ? states[p] : 0);
    image.SetState(1555, 2, 66, 1);
    image.SetKokudaka(TurnIndex(1555, 2), 1234);
    image.SetRank(TurnIndex(1555, 2), 5);
    Show(image, 1555, 2);

    EXPECT_EQ(terminal.RowText(0), "1555年  秋");
    EXPECT_EQ(terminal.RowText(1), "");
    EXPECT_EQ(terminal.RowText(2), "石高 : 123万石    大名の中での順位 : 5");
    EXPECT_EQ(terminal.RowText(5), "北陸奥  中陸奥  南陸奥  北出羽  南出羽    常陸    下総");
    EXPECT_EQ(terminal.RowText(14), "  肥後    日向    大隅    薩摩");
    for (int row : {3, 4, 15, 16, 17}) EXPECT_EQ(terminal.RowText(row), "") << row;
    EXPECT_EQ(terminal.RowText(18), "次:SP  前:BS  終:ESC");

    EXPECT_EQ(terminal.ForegroundIndex(0, 0), PaletteBrightWhite);
    EXPECT_EQ(terminal.ForegroundIndex(2, 0), PaletteBrightWhite);
    const int expected[7] = {PaletteBrightWhite,  PaletteBlue,         PaletteBlue,
                             PaletteBrightYellow, PaletteBrightYellow, PaletteBrightWhite,
                             PaletteBrightWhite};
    for (int p = 0; p < 7; ++p) EXPECT_EQ(ProvinceColor(p), expected[p]) << p;
    EXPECT_EQ(ProvinceColor(65), PaletteBlue);
    EXPECT_EQ(ProvinceColor(66), PaletteBrightYellow);
    EXPECT_EQ(terminal.ForegroundIndex(18, 0), PaletteGreen);
    EXPECT_EQ(terminal.Cursor(), std::make_pair(19, 0));
}

TEST_F(TurnScreenOnTerminal, AShorterKokudakaLeavesNoStrayDigit) {
    HistoryImage image;
    image.SetKokudaka(0, 10000);
    image.SetRank(0, 120);
    image.SetKokudaka(1, 1000);
    image.SetRank(1, 7);
    Show(image, 1551, 0);
    EXPECT_EQ(terminal.RowText(2), "石高 : 1000万石    大名の中での順位 : 120");
    Show(image, 1551, 1);
    EXPECT_EQ(terminal.RowText(2), "石高 : 100万石    大名の中での順位 : 7");
    EXPECT_EQ(terminal.RowText(0), "1551年  夏");
}

TEST_F(TurnScreenOnTerminal, AllStateThreeIsAllWhite) {
    HistoryImage image;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) image.SetState(1551, 0, p, 3);
    Show(image, 1551, 0);
    for (int p = 0; p < static_cast<int>(ProvinceCount); ++p) {
        EXPECT_EQ(ProvinceColor(p), PaletteBrightWhite) << p;
    }
}

}  // namespace
