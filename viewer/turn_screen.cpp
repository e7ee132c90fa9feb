#include "turn_screen.h"

#include "screen_control.h"
#include "turn_queries.h"

namespace {

// Colour for each province state; state 3 keeps whatever colour came before it.
constexpr std::uint8_t KeepColor = 0xFF;
constexpr std::uint8_t ProvinceStateColors[4] = {Blue, Yellow, White, KeepColor};

constexpr std::string_view CellSeparator = "  ";
constexpr std::uint8_t ProvincesPerRow = 7;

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
}

}  // namespace

void DrawTurnScreen(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                    std::uint16_t year, std::uint8_t season) {
    MoveCursor(screen, 1, 1);
    DrawDateRow(screen, texts, year, season);
    screen += LineBreak;
    DrawStandingRow(screen, record, texts, year, season);
    screen += LineBreak;
    screen += LineBreak;
    DrawProvinceGrid(screen, record, texts, year, season);
    for (int i = 0; i < 4; ++i) screen += LineBreak;
    SetTextColor(screen, Green);
    screen += texts.keyLine;
    screen += LineBreak;
    SetTextColor(screen, White);
}
