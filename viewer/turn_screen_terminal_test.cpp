/*
 * Feeds the drawn bytes to a VirtualScreen and checks the text, colours and cursor a user would
 * see, not the bytes themselves. The fixture covers the grid, drawing successive turns over one
 * another as the viewer does. The map tests compare the map with the grid of the same history,
 * which serves as the reference for colours. The last test goes through TurnDisplay, which picks
 * the layout by the window's size. Rows and columns count from 0 here, so row 6 of the screen is
 * index 5.
 */
#include <gtest/gtest.h>

#include <random>

#include "history_fixture.h"
#include "province_map.h"
#include "screen_control.h"
#include "turn_display.h"
#include "turn_queries.h"
#include "turn_screen.h"
#include "virtual_screen.h"

namespace {

// The screen as a terminal shows it, after the clear the program starts with.
class TurnScreenOnTerminal : public testing::Test {
  protected:
    // Only the first call clears, so a second Show in the same test draws over what the first
    // left. A test for leftovers depends on that.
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
    // State 3 takes the colour of the province before it. The first has none before it and keeps
    // the starting white; then 0 gives blue, 3 stays blue, 1 gives yellow, 3 stays yellow, 2 gives
    // white, 3 stays white.
    const std::uint8_t states[] = {3, 0, 3, 1, 3, 2, 3};
    for (std::uint8_t p = 0; p < ProvinceCount; ++p)
        image.SetState(1555, 2, p, p < 7 ? states[p] : 0);
    // The last province differs from its neighbour, so a colour that lands one cell off is noticed
    // at the end of the grid.
    image.SetState(1555, 2, 66, 1);
    image.SetKokudaka(TurnIndex(1555, 2), 1234);
    image.SetRank(TurnIndex(1555, 2), 5);
    Show(image, 1555, 2);

    EXPECT_EQ(terminal.RowText(0), "1555年  秋");
    EXPECT_EQ(terminal.RowText(1), "");
    // The stored 1234 is divided by 10 for display, which drops the 4.
    EXPECT_EQ(terminal.RowText(2), "石高 : 123万石    大名の中での順位 : 5");
    EXPECT_EQ(terminal.RowText(5), "北陸奥  中陸奥  南陸奥  北出羽  南出羽    常陸    下総");
    EXPECT_EQ(terminal.RowText(14), "  肥後    日向    大隅    薩摩");
    // The last grid row has four provinces and no line break of its own. Of the four breaks that
    // follow the grid, the first ends row 14 and the others leave 15 to 17 empty.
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
    // Both figures shrink from the first turn to the second, 1000 to 100 and 120 to 7, so the row
    // gets shorter. Without the clearing to the line's end, old characters would stay to its
    // right.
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
    // With no other state to take a colour from, the starting white has to carry through the whole
    // chain.
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) image.SetState(1551, 0, p, 3);
    Show(image, 1551, 0);
    for (int p = 0; p < static_cast<int>(ProvinceCount); ++p) {
        EXPECT_EQ(ProvinceColor(p), PaletteBrightWhite) << p;
    }
}

// The map layout: each province's tile, 7 columns a tile, from row 5.
int TileColor(const VirtualScreen& screen, std::uint8_t province) {
    const MapTile tile = ProvinceMapTiles[province];
    // The map starts at row index 4. Column 4 of a tile lies in the last kanji of the name:
    // two-kanji names are padded with two blanks in front, so a lower column could hit a blank.
    return screen.ForegroundIndex(4 + tile.row, tile.column * 7 + 4);
}

// Builds the row from the tile table: six columns for a name or for sea, one blank between tiles.
// Trailing blanks are cut because RowText leaves them out. For a row of blanks alone
// find_last_not_of gives npos, and npos + 1 wraps to 0, which gives an empty string.
std::string ExpectedMapRow(const ProgramTexts& texts, std::uint8_t row) {
    std::string text;
    for (std::uint8_t column = 0; column < MapColumns; ++column) {
        if (column > 0) text += ' ';
        const int province = ProvinceAtTile({column, row});
        text += province < 0 ? std::string(6, ' ') : texts.provinceNames[province];
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void FillRandomTurn(HistoryImage& image, std::mt19937& random, std::uint16_t year,
                    std::uint8_t season) {
    // Both bounds are included, so all four states occur, also state 3 with its dependence on the
    // province before.
    std::uniform_int_distribution<int> state(0, 3);
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        image.SetState(year, season, p, static_cast<std::uint8_t>(state(random)));
    }
    // The casts keep the low 16 bits here and the low 8 bits for the rank, so the whole range of
    // each stored type can come up.
    image.SetKokudaka(TurnIndex(year, season), static_cast<std::uint16_t>(random()));
    image.SetRank(TurnIndex(year, season), static_cast<std::uint8_t>(random()));
}

HistoryImage RandomHistory(std::mt19937& random, std::uint16_t year, std::uint8_t season) {
    HistoryImage image;
    FillRandomTurn(image, random, year, season);
    return image;
}

// DrawTurnScreen expects white as the current colour and clears nothing but line ends, so both are
// set up first. The result can be fed to a new screen as it is.
std::string Drawn(const HistoryImage& image, std::uint16_t year, std::uint8_t season,
                  TurnLayout layout, std::string_view statusLine = {}) {
    std::string bytes;
    SetTextColor(bytes, White);
    ClearScreen(bytes);
    DrawTurnScreen(bytes, image.Decoded(), MakeProgramTexts(OutputCharset::Utf8), year, season,
                   layout, statusLine);
    return bytes;
}

TEST(MapScreenOnTerminal, EveryProvinceOnceWhereItLiesAndTheRestAsInTheGrid) {
    const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    std::mt19937 random(7);
    const HistoryImage image = RandomHistory(random, 1580, 3);
    // Exactly the screen's size: anything beyond it would wrap or scroll the date away.
    const ScreenSize size = TurnScreenSize(TurnLayout::Map, false);
    // Eleven tiles of 7 columns make 77; the key line is row 19 and the cursor rests on row 20.
    // The argument `false` converts to 0 status lines, as `true` does to 1 further down.
    ASSERT_EQ(size, (ScreenSize{77, 20}));
    VirtualScreen grid;
    VirtualScreen map(size.rows, size.columns);
    grid.Feed(Drawn(image, 1580, 3, TurnLayout::Grid));
    map.Feed(Drawn(image, 1580, 3, TurnLayout::Map));
    // Date, standing and key line share their rows in both layouts. The map fills indexes 4 to 16,
    // one row earlier than the grid's start, which leaves 1, 3 and 17 empty.
    for (int row : {0, 2, 18}) EXPECT_EQ(map.RowText(row), grid.RowText(row)) << row;
    for (int row : {1, 3, 17}) EXPECT_EQ(map.RowText(row), "") << row;
    for (std::uint8_t row = 0; row < MapRows; ++row) {
        EXPECT_EQ(map.RowText(4 + row), ExpectedMapRow(texts, row)) << int(row);
    }
    EXPECT_EQ(map.ForegroundIndex(18, 0), PaletteGreen);
    EXPECT_EQ(map.Cursor(), std::make_pair(19, 0));
}

// Over many random turns, each province's tile has the colour of its cell in the grid, state
// 3 and its rule of the province before it included.
TEST(MapScreenOnTerminal, EachTileHasItsGridCellsColour) {
    std::mt19937 random(2024);
    for (int file = 0; file < 40; ++file) {
        // One of the 72 years from 1551 to 1622, so that each season drawn is within the record.
        const std::uint16_t year = static_cast<std::uint16_t>(1551 + random() % 72);
        const std::uint8_t season = static_cast<std::uint8_t>(random() % 4);
        const HistoryImage image = RandomHistory(random, year, season);
        VirtualScreen grid;
        VirtualScreen map;
        grid.Feed(Drawn(image, year, season, TurnLayout::Grid));
        map.Feed(Drawn(image, year, season, TurnLayout::Map));
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            // The grid writes a colour for every state but 3, the map only when the colour
            // changes; what shows must still be the same.
            ASSERT_EQ(TileColor(map, p), grid.ForegroundIndex(5 + p / 7, 8 * (p % 7) + 4))
                << "file " << file << ", province " << int(p);
        }
    }
}

TEST(MapScreenOnTerminal, RedrawnInPlaceItLeavesNothingOfTheTurnBefore) {
    std::mt19937 random(11);
    HistoryImage image = RandomHistory(random, 1551, 0);
    // Gives the same history a second random turn, so the two screens differ in colours, kokudaka
    // and rank.
    FillRandomTurn(image, random, 1551, 1);
    VirtualScreen inPlace;
    inPlace.Feed(Drawn(image, 1551, 0, TurnLayout::Map));
    std::string again;
    // No clear and no colour before this drawing: the one before it left white as the current
    // colour, and the new one has to cover the old by itself.
    DrawTurnScreen(again, image.Decoded(), MakeProgramTexts(OutputCharset::Utf8), 1551, 1,
                   TurnLayout::Map);
    inPlace.Feed(again);
    VirtualScreen fresh;
    fresh.Feed(Drawn(image, 1551, 1, TurnLayout::Map));
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(inPlace.RowText(row), fresh.RowText(row)) << row;
        for (int column = 0; column < 77; ++column) {
            // Compares blank cells too, so a colour left between or beside the tiles also counts
            // as a difference.
            ASSERT_EQ(inPlace.ForegroundIndex(row, column), fresh.ForegroundIndex(row, column))
                << row << "," << column;
        }
    }
}

TEST(MapScreenOnTerminal, TheStatusLineGoesUnderTheKeyLine) {
    HistoryImage image;
    VirtualScreen screen;
    screen.Feed(Drawn(image, 1551, 0, TurnLayout::Map, "playing"));
    EXPECT_EQ(screen.RowText(19), "playing");
    EXPECT_EQ(screen.ForegroundIndex(19, 0), PaletteGreen);
    // The status line takes the row where the cursor rested, which moves the cursor one row down
    // and makes the screen 21 rows high.
    EXPECT_EQ(screen.Cursor(), std::make_pair(20, 0));
    EXPECT_EQ(TurnScreenSize(TurnLayout::Map, true), (ScreenSize{77, 21}));
    EXPECT_EQ(TurnScreenSize(TurnLayout::Grid, true), (ScreenSize{56, 21}));
    EXPECT_EQ(TurnScreenSize(TurnLayout::Grid, false), (ScreenSize{56, 20}));
}

// A window too narrow for the map but wide enough for the grid shows the grid, the map's size
// in place of the last status line; the map comes back, from a cleared screen, once it fits.
TEST(TurnDisplay, AMapThatDoesNotFitIsTheGridWithANote) {
    HistoryImage image;
    image.RecordTurns(4);
    const TurnRecord record = image.Decoded();
    const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    struct {
        std::vector<std::string> writes;
        // 60 columns are enough for the grid's 56 but not for the map's 77. The 24 rows are enough
        // for both, even with two status lines.
        ScreenSize size{60, 24};
    } shown;
    // The size callback reads `shown.size` at each call, so the test can resize the window between
    // two drawings.
    TurnDisplay display(record, texts,
                        {[&](std::string_view screen) { shown.writes.emplace_back(screen); },
                         [&] { return std::optional(shown.size); }},
                        false, TurnLayout::Map);
    display.SetStatusLines({"where", "keys"});
    display.Show(1551, 0);
    ASSERT_EQ(shown.writes.size(), 1U);
    // The grid with its note still shows the turn, so it doesn't count as a notice, and RunViewer
    // would let the autoplay go on.
    EXPECT_FALSE(display.ShowingNotice());
    VirtualScreen screen;
    screen.Feed(shown.writes[0]);
    EXPECT_EQ(screen.RowText(5), "北陸奥  中陸奥  南陸奥  北出羽  南出羽    常陸    下総");
    EXPECT_EQ(screen.RowText(19), "where");
    // Two status lines raise the needed rows from 20 to 22. The note replaces "keys", the last
    // line, while "where" stays.
    EXPECT_EQ(screen.RowText(20), "地図には 77x22 が必要 / the map needs 77x22");
    shown.size = ScreenSize{80, 24};
    // The same turn again and no resize event: Show itself has to see that the map now fits and
    // clear the grid away.
    display.Show(1551, 0);
    EXPECT_NE(shown.writes[1].find("\x1B[2J"), std::string::npos);
    screen.Feed(shown.writes[1]);
    EXPECT_EQ(screen.RowText(20), "keys");
    // Index 4 is empty in the grid, so names found there, one blank apart, can only come from the
    // map.
    EXPECT_NE(screen.RowText(4).find("北出羽 北陸奥"), std::string::npos) << screen.RowText(4);
}

}  // namespace
