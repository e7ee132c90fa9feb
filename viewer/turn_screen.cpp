#include "turn_screen.h"

#include "province_colors.h"
#include "province_map.h"
#include "screen_control.h"
#include "shapes_map.h"
#include "turn_queries.h"

namespace {

constexpr std::string_view CellSeparator = "  ";
constexpr std::uint8_t ProvincesPerRow = 7;
constexpr std::uint8_t GridColumns = ProvincesPerRow * 8;
// A tile is the name's six columns and one blank one; the last tile needs no blank.
constexpr std::uint8_t TileColumns = 7;
// Counted with the last tile's blank, as eleven whole tiles.
constexpr std::uint8_t MapScreenColumns = MapColumns * TileColumns;
// The key line sits on the same row in the grid and the tiles, under the shapes' taller map.
constexpr std::uint8_t KeyLineRow = 19;
constexpr std::uint8_t ShapesKeyLineRow = 4 + ShapesMapRows + 2;

void DrawDateRow(std::string& screen, const ProgramTexts& texts, std::uint16_t year,
                 std::uint8_t season) {
    AppendDecimal(screen, year);
    screen += texts.yearSuffix;
    screen += texts.seasonNames[season];
    screen += LineBreak;
}

void DrawStandingRow(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                     std::uint16_t year, std::uint8_t season) {
    screen += texts.kokudakaLabel;
    // Stored in thousands of koku, shown in ten-thousands.
    AppendDecimal(screen, KokudakaAt(record, year, season) / 10U);
    screen += texts.kokudakaUnit;
    screen += texts.rankLabel;
    AppendDecimal(screen, RankAt(record, year, season));
    // The only row whose width varies: a shorter figure must not leave old digits behind.
    ClearToLineEnd(screen);
    screen += LineBreak;
}

void DrawProvinceGrid(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                      std::uint16_t year, std::uint8_t season) {
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        // SetTextColor ignores KeepColor, being no colour number.
        SetTextColor(screen, ProvinceStateColors[ProvinceStateAt(record, year, season, province)]);
        screen += texts.provinceNames[province];
        screen += CellSeparator;
        if (province % ProvincesPerRow == ProvincesPerRow - 1) screen += LineBreak;
    }
    for (int i = 0; i < 4; ++i) screen += LineBreak;
}

// Each map row from the west edge to its last tile, sea as blanks, then a line break: the
// same way the grid is written, so a console that keeps a kanji in one cell (Wine's) shows it
// as well. The layout never changes, so what lies beyond a row's last tile was never written.
void DrawProvinceMap(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                     std::uint16_t year, std::uint8_t season, const MapMarks& marks) {
    const ProvinceColors colors = ShownProvinceColors(record, year, season);
    const ProvinceColors before = MarkedAgainst(record, year, season, marks);
    std::uint8_t current = White;
    for (std::uint8_t row = 0; row < MapRows; ++row) {
        std::uint8_t end = MapColumns;
        while (ProvinceAtTile({static_cast<std::uint8_t>(end - 1), row}) < 0) --end;
        for (std::uint8_t column = 0; column < end; ++column) {
            if (column != 0) screen += ' ';
            const int province = ProvinceAtTile({column, row});
            if (province < 0) {
                screen.append(TileColumns - 1, ' ');
                continue;
            }
            const auto p = static_cast<std::size_t>(province);
            const std::uint8_t color = colors[p];
            if (color != current) SetTextColor(screen, color);
            current = color;
            // A gain or a change underlined, a loss in reverse video.
            const ProvinceMark mark = MarkOf(before[p], color, marks.me);
            const bool underlined = mark == ProvinceMark::Changed || mark == ProvinceMark::Gained;
            if (underlined) SetUnderline(screen, true);
            if (mark == ProvinceMark::Lost) SetReverse(screen, true);
            screen += texts.provinceNames[p];
            if (underlined) SetUnderline(screen, false);
            if (mark == ProvinceMark::Lost) SetReverse(screen, false);
        }
        screen += LineBreak;
    }
    // One empty row above the key line, as in the grid screen.
    screen += LineBreak;
}

}  // namespace

ProvinceMark MarkOf(std::uint8_t before, std::uint8_t now, std::optional<std::uint8_t> me) {
    if (before == now) return ProvinceMark::None;
    if (!me) return ProvinceMark::Changed;
    if (now == *me) return ProvinceMark::Gained;
    return before == *me ? ProvinceMark::Lost : ProvinceMark::None;
}

ProvinceColors MarkedAgainst(const TurnRecord& record, std::uint16_t year, std::uint8_t season,
                             const MapMarks& marks) {
    const std::uint16_t turn = TurnOf(year, season);
    const std::uint16_t against = marks.against.value_or(turn > 1 ? turn - 1 : turn);
    return ShownProvinceColors(record, YearOfTurn(against), SeasonOfTurn(against));
}

ScreenSize TurnScreenSize(TurnLayout layout, std::size_t statusLines) {
    const int lines = static_cast<int>(statusLines);
    switch (layout) {
        case TurnLayout::Shapes:
            return {ShapesScreenColumns, ShapesKeyLineRow + 1 + lines};
        case TurnLayout::Map:
            return {MapScreenColumns, KeyLineRow + 1 + lines};
        default:
            return {GridColumns, KeyLineRow + 1 + lines};
    }
}

void DrawTurnScreen(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                    std::uint16_t year, std::uint8_t season, TurnLayout layout,
                    std::string_view statusLine) {
    if (statusLine.empty()) {
        return DrawTurnScreen(screen, record, texts, year, season, layout,
                              std::span<const std::string>());
    }
    const std::string line(statusLine);
    DrawTurnScreen(screen, record, texts, year, season, layout, std::span(&line, 1));
}

void DrawTurnScreen(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                    std::uint16_t year, std::uint8_t season, TurnLayout layout,
                    std::span<const std::string> statusLines, const MapMarks& marks,
                    ShapesMapDrawer drawShapes, bool blackBackground) {
    if (layout == TurnLayout::Shapes && drawShapes == nullptr) layout = TurnLayout::Map;
    MoveCursor(screen, 1, 1);
    DrawDateRow(screen, texts, year, season);
    screen += LineBreak;
    DrawStandingRow(screen, record, texts, year, season);
    screen += LineBreak;
    // The grid starts on row 6, the map, one row taller, on row 5.
    if (layout == TurnLayout::Grid) screen += LineBreak;
    if (layout == TurnLayout::Shapes) {
        drawShapes(screen, record, texts, year, season, marks, blackBackground);
        // One empty row above the key line, as in the other layouts.
        screen += LineBreak;
    } else if (layout == TurnLayout::Map) {
        DrawProvinceMap(screen, record, texts, year, season, marks);
    } else {
        DrawProvinceGrid(screen, record, texts, year, season);
    }
    SetTextColor(screen, Green);
    screen += texts.keyLine;
    screen += LineBreak;
    for (const std::string& line : statusLines) {
        screen += line;
        // Its text changes with the turn and what is playing; a shorter one must not leave the
        // rest behind.
        ClearToLineEnd(screen);
        screen += LineBreak;
    }
    SetTextColor(screen, White);
}
