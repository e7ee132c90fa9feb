/*
 * Looks up single values in a record's flat tables: three are indexed by turn, the province states
 * by year and province with the seasons packed inside.
 */
#include "turn_queries.h"

std::uint16_t CountRecordedTurns(const TurnRecord& record) {
    // Counting stops at the first empty rank: a record after a gap does not count.
    std::uint16_t count = 0;
    while (count < MaxTurns && record.RankTable[count] != 0) ++count;
    return count;
}

std::uint16_t KokudakaAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season) {
    return record.KokudakaTable[TurnIndex(year, season)];
}

std::uint16_t UnshownWordAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season) {
    return record.UnshownTurnWords[TurnIndex(year, season)];
}

std::uint8_t RankAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season) {
    return record.RankTable[TurnIndex(year, season)];
}

std::uint8_t ProvinceStateAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season,
                             std::uint8_t province) {
    // One row of 67 bytes a year: province 5 in the second year is at 67 + 5 = 72.
    const std::uint8_t seasons =
        record.ProvinceStateTable[static_cast<std::size_t>(year - FirstYear) * ProvinceCount +
                                  province];
    // Two bits a season, spring lowest: for 0xE4, autumn (2) shifts by 4 and yields 2.
    return (seasons >> (2 * season)) & 3;
}
