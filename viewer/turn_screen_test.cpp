#include "turn_screen.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "screen_control.h"
#include "screen_control.h"
#include "turn_queries.h"
#include "virtual_screen.h"

namespace {

TurnRecord RecordOf(const HistoryImage& image) {
    std::uint8_t bytes[TurnRecordFileBytes];
    std::copy(image.bytes.begin(), image.bytes.end(), bytes);
    return DecodeTurnRecord(bytes);
}

std::string Draw(const HistoryImage& image, OutputCharset charset, std::uint16_t year,
                 std::uint8_t season) {
    std::string screen;
    DrawTurnScreen(screen, RecordOf(image), MakeProgramTexts(charset), year, season);
    return screen;
}

// Every province in state 3 keeps the starting white: the grid is names and nothing else.
TEST(DrawTurnScreen, ExactBytesOfAScreenWithoutColourChanges) {
    HistoryImage image;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) image.SetState(1560, 1, p, 3);
    image.SetKokudaka(TurnIndex(1560, 1), 245);
    image.SetRank(TurnIndex(1560, 1), 12);
    EXPECT_EQ(Draw(image, OutputCharset::Utf8, 1560, 1),
              "\x1B[1;1H"
              "1560年  夏\r\n"
              "\r\n"
              "石高 : 24万石    大名の中での順位 : 12\x1B[K\r\n"
              "\r\n"
              "\r\n"
              "北陸奥  中陸奥  南陸奥  北出羽  南出羽    常陸    下総  \r\n"
              "  上総    安房    下野    上野    武蔵    相模    伊豆  \r\n"
              "  駿河    遠江    三河    尾張    美濃    伊勢    甲斐  \r\n"
              "北信濃  南信濃    飛騨    越後    越中    能登    加賀  \r\n"
              "  越前    若狭  北近江  南近江    伊賀    山城    丹波  \r\n"
              "  摂津    河内    和泉    大和    紀伊    丹後    但馬  \r\n"
              "  因幡    伯耆    出雲    石見    播磨    美作    備前  \r\n"
              "  備中    備後    安芸    周防    長門    阿波    讃岐  \r\n"
              "  伊予    土佐    豊前    豊後    筑前    筑後    肥前  \r\n"
              "  肥後    日向    大隅    薩摩  \r\n"
              "\r\n\r\n\r\n"
              "\x1B[32m次:SP  前:BS  終:ESC\r\n\x1B[97m");
}

TEST(DrawTurnScreen, ColoursFollowTheStatesAndStateThreeKeepsThePrevious) {
    HistoryImage image;
    const std::uint8_t states[] = {0, 3, 1, 3, 2, 3};
    for (std::uint8_t p = 0; p < 6; ++p) image.SetState(1551, 0, p, states[p]);
    for (std::uint8_t p = 6; p < ProvinceCount; ++p) image.SetState(1551, 0, p, 2);
    const std::string screen = Draw(image, OutputCharset::Utf8, 1551, 0);
    const std::string gridStart =
        "\x1B[34m北陸奥  中陸奥  \x1B[93m南陸奥  北出羽  \x1B[97m南出羽    常陸  "
        "\x1B[97m  下総  \r\n";
    EXPECT_NE(screen.find("\r\n\r\n" + gridStart), std::string::npos) << screen;
}

TEST(DrawTurnScreen, ShiftJisScreenIsTheProgramTextsAsTheyStand) {
    HistoryImage image;
    image.SetKokudaka(TurnIndex(1622, 3), 65535);
    image.SetRank(TurnIndex(1622, 3), 0);
    const std::string screen = Draw(image, OutputCharset::ShiftJis, 1622, 3);
    const std::string top =
        "\x1B[1;1H1622\x94\x4E  \x93\x7E\r\n\r\n"
        "\x90\xCE\x8D\x82 : 6553\x96\x9C\x90\xCE    "
        "\x91\xE5\x96\xBC\x82\xCC\x92\x86\x82\xC5\x82\xCC\x8F\x87\x88\xCA : 0\x1B[K\r\n\r\n\r\n"
        "\x1B[34m\x96\x6B\x97\xA4\x89\x9C  ";
    EXPECT_EQ(screen.substr(0, top.size()), top);
    const std::string end =
        "\x1B[34m  \x8E\x46\x96\x80  \r\n\r\n\r\n\r\n"
        "\x1B[32m\x8E\x9F:SP  \x91\x4F:BS  \x8F\x49:ESC\r\n\x1B[97m";
    ASSERT_GE(screen.size(), end.size());
    EXPECT_EQ(screen.substr(screen.size() - end.size()), end);
}

TEST(DrawTurnScreen, KokudakaIsShownInTenThousandsRemainderDropped) {
    const std::pair<std::uint16_t, const char*> cases[] = {
        {245, "石高 : 24万石"}, {9, "石高 : 0万石"}, {65535, "石高 : 6553万石"}, {10, "石高 : 1万石"}};
    for (const auto& [stored, shown] : cases) {
        HistoryImage image;
        image.SetKokudaka(0, stored);
        EXPECT_NE(Draw(image, OutputCharset::Utf8, 1551, 0).find(shown), std::string::npos)
            << stored;
    }
}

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
        DrawTurnScreen(bytes, RecordOf(image), MakeProgramTexts(OutputCharset::Utf8), year,
                       season);
        terminal.Feed(bytes);
    }
    // Colour of province `p`'s cell: 8 columns, seven to a row from row 6.
    int ProvinceColor(int p) const {
        return terminal.ForegroundIndex(5 + p / 7, 8 * (p % 7) + 4);
    }

    VirtualScreen terminal;
    bool first_ = true;
};

TEST_F(TurnScreenOnTerminal, RowsColoursAndCursor) {
    HistoryImage image;
    const std::uint8_t states[] = {3, 0, 3, 1, 3, 2, 3};
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) image.SetState(1555, 2, p, p < 7 ? states[p] : 0);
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
    const int expected[7] = {PaletteBrightWhite, PaletteBlue,          PaletteBlue,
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
