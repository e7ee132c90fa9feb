/*
 * Checks the exact bytes DrawTurnScreen appends for the grid, in UTF-8 and in Shift_JIS. Draw
 * builds one screen from a history, and the tests compare the whole string, its start and end, or
 * a piece searched for in it. Positions and colours as seen on a terminal are left to the tests
 * that use a virtual screen.
 */
#include "turn_screen.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "turn_queries.h"

namespace {

std::string Draw(const HistoryImage& image, OutputCharset charset, std::uint16_t year,
                 std::uint8_t season) {
    std::string screen;
    // Nothing is written before the screen, no clear and no white, so the string starts with the
    // cursor's move to the home position.
    DrawTurnScreen(screen, image.Decoded(), MakeProgramTexts(charset), year, season);
    return screen;
}

// Every province in state 3 keeps the starting white: the grid is names and nothing else.
TEST(DrawTurnScreen, ExactBytesOfAScreenWithoutColourChanges) {
    HistoryImage image;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) image.SetState(1560, 1, p, 3);
    image.SetKokudaka(TurnIndex(1560, 1), 245);
    image.SetRank(TurnIndex(1560, 1), 12);
    // 245 is shown as 24. The standing row alone ends in the code that clears to the line's end,
    // and the colour codes are just the key line's green and the closing white.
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
    // Province 6 has the same white as the two before it and still gets its own code: the grid
    // leaves the code out for state 3, not for a repeated colour.
    for (std::uint8_t p = 6; p < ProvinceCount; ++p) image.SetState(1551, 0, p, 2);
    const std::string screen = Draw(image, OutputCharset::Utf8, 1551, 0);
    const std::string gridStart =
        "\x1B[34m北陸奥  中陸奥  \x1B[93m南陸奥  北出羽  \x1B[97m南出羽    常陸  "
        "\x1B[97m  下総  \r\n";
    // The two line breaks in front make sure that the first province's colour code is the first
    // thing in the grid.
    EXPECT_NE(screen.find("\r\n\r\n" + gridStart), std::string::npos) << screen;
}

TEST(DrawTurnScreen, ShiftJisScreenIsTheProgramTextsAsTheyStand) {
    HistoryImage image;
    // The largest value the field holds, in the last turn of the record, and a rank of 0, which is
    // printed as a digit.
    image.SetKokudaka(TurnIndex(1622, 3), 65535);
    image.SetRank(TurnIndex(1622, 3), 0);
    const std::string screen = Draw(image, OutputCharset::ShiftJis, 1622, 3);
    // The Shift_JIS bytes are written as escapes because the literals in this source are UTF-8.
    // States that were not set count as 0 here, hence the blue.
    const std::string top =
        "\x1B[1;1H1622\x94\x4E  \x93\x7E\r\n\r\n"
        "\x90\xCE\x8D\x82 : 6553\x96\x9C\x90\xCE    "
        "\x91\xE5\x96\xBC\x82\xCC\x92\x86\x82\xC5\x82\xCC\x8F\x87\x88\xCA : 0\x1B[K\r\n\r\n\r\n"
        "\x1B[34m\x96\x6B\x97\xA4\x89\x9C  ";
    EXPECT_EQ(screen.substr(0, top.size()), top);
    const std::string end =
        "\x1B[34m  \x8E\x46\x96\x80  \r\n\r\n\r\n\r\n"
        "\x1B[32m\x8E\x9F:SP  \x91\x4F:BS  \x8F\x49:ESC\r\n\x1B[97m";
    // Without this check a screen shorter than `end` would make the unsigned subtraction wrap, and
    // substr would throw.
    ASSERT_GE(screen.size(), end.size());
    EXPECT_EQ(screen.substr(screen.size() - end.size()), end);
}

TEST(DrawTurnScreen, KokudakaIsShownInTenThousandsRemainderDropped) {
    // 9 and 10 lie on either side of the first whole unit: 9 gives 0, where rounding would give 1.
    // 65535 is the top of the range.
    const std::pair<std::uint16_t, const char*> cases[] = {{245, "石高 : 24万石"},
                                                           {9, "石高 : 0万石"},
                                                           {65535, "石高 : 6553万石"},
                                                           {10, "石高 : 1万石"}};
    for (const auto& [stored, shown] : cases) {
        HistoryImage image;
        image.SetKokudaka(0, stored);
        EXPECT_NE(Draw(image, OutputCharset::Utf8, 1551, 0).find(shown), std::string::npos)
            << stored;
    }
}

}  // namespace
