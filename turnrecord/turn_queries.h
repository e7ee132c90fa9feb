// Questions the viewer asks of a loaded record: how many turns are recorded, and the
// kokudaka, rank and province states of one season. Plain lookups; callers keep the
// arguments in range (year FirstYear..LastYear, season 0..3, province 0..66).
#pragma once

#include <cstdint>

#include "turn_record.h"

std::uint16_t CountRecordedTurns(const TurnRecord& record);
std::uint16_t KokudakaAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season);
// The block's word the viewer does not show; the CSV export carries it as it is stored.
std::uint16_t UnshownWordAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season);
std::uint8_t RankAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season);
std::uint8_t ProvinceStateAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season,
                             std::uint8_t province);

inline std::size_t TurnIndex(std::uint16_t year, std::uint8_t season) {
    return static_cast<std::size_t>(year - FirstYear) * 4 + season;
}

// Turn number `turn` of a year and season: 1 is spring of the first year.
inline std::uint16_t TurnOf(std::uint16_t year, std::uint8_t season) {
    return static_cast<std::uint16_t>(TurnIndex(year, season) + 1);
}

// The year and season of turn number `turn` (1 is spring of the first year).
inline std::uint16_t YearOfTurn(std::uint16_t turn) {
    return static_cast<std::uint16_t>(FirstYear + (turn - 1) / 4);
}
inline std::uint8_t SeasonOfTurn(std::uint16_t turn) {
    return static_cast<std::uint8_t>((turn - 1) % 4);
}
