#include "history_csv.h"

#include <string_view>

#include "screen_control.h"
#include "turn_queries.h"

namespace {

// No field holds a comma, a quote or a line break, so none needs quoting.
constexpr std::string_view FixedHeaders =
    "year,season,season_name,unshown_word,kokudaka_thousand_koku,kokudaka_man_koku,rank";

// The name without the spaces that pad it to its six columns on screen.
std::string_view Trimmed(std::string_view name) {
    const std::size_t start = name.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : name.substr(start);
}

void AppendField(std::string& csv, unsigned value) {
    csv += ',';
    AppendDecimal(csv, value);
}

void AppendTurnRow(std::string& csv, const TurnRecord& record, const ProgramTexts& texts,
                   std::uint16_t year, std::uint8_t season) {
    AppendDecimal(csv, year);
    // Seasons count from 1, as --at and g read them (1570-1 is spring).
    AppendField(csv, season + 1U);
    csv += ',';
    csv += texts.seasonNames[season];
    AppendField(csv, UnshownWordAt(record, year, season));
    AppendField(csv, KokudakaAt(record, year, season));
    AppendField(csv, KokudakaAt(record, year, season) / 10U);
    AppendField(csv, RankAt(record, year, season));
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        AppendField(csv, ProvinceStateAt(record, year, season, province));
    }
    csv += LineBreak;
}

}  // namespace

std::string FormatHistoryCsv(const TurnRecord& record, const ProgramTexts& texts) {
    std::string csv(FixedHeaders);
    for (const std::string& name : texts.provinceNames) {
        csv += ',';
        csv += Trimmed(name);
    }
    csv += LineBreak;
    const std::uint16_t turns = CountRecordedTurns(record);
    for (std::uint16_t turn = 1; turn <= turns; ++turn) {
        AppendTurnRow(csv, record, texts, YearOfTurn(turn), SeasonOfTurn(turn));
    }
    return csv;
}
