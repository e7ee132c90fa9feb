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
