// The turn-history file TURN.BIN: its fixed layout, and the in-memory TurnRecord decoded
// from its bytes. Pure: where the bytes come from is the loader's affair (or the page's).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::uint16_t FirstYear = 1551;
inline constexpr std::uint16_t LastYear = 1622;
inline constexpr std::size_t YearCount = LastYear - FirstYear + 1;
inline constexpr std::size_t MaxTurns = YearCount * 4;
inline constexpr std::size_t ProvinceCount = 67;

// Block sizes in bytes, in file order; the file is these four blocks and nothing else.
inline constexpr std::size_t UnshownTurnWordsBytes = MaxTurns * 2;
inline constexpr std::size_t KokudakaTableBytes = MaxTurns * 2;
inline constexpr std::size_t RankTableBytes = MaxTurns;
inline constexpr std::size_t ProvinceStateTableBytes = YearCount * ProvinceCount;
inline constexpr std::size_t TurnRecordFileBytes =
    UnshownTurnWordsBytes + KokudakaTableBytes + RankTableBytes + ProvinceStateTableBytes;

struct TurnRecord {
    std::array<std::uint16_t, MaxTurns> UnshownTurnWords{};
    std::array<std::uint16_t, MaxTurns> KokudakaTable{};  // units of 1,000 koku
    std::array<std::uint8_t, MaxTurns> RankTable{};       // 0: no record from here on
    // Row per year, byte per province; bits 2s and 2s+1 hold the state in season s.
    std::array<std::uint8_t, ProvinceStateTableBytes> ProvinceStateTable{};
};

// Turns a complete file image into a record (little-endian words).
TurnRecord DecodeTurnRecord(const std::uint8_t (&image)[TurnRecordFileBytes]);

// The record of a file's bytes: its first TurnRecordFileBytes, the rest ignored. Fewer raise
// the InOutError the loader gives such a file, "Read past end of file".
TurnRecord DecodeTurnRecord(std::span<const std::uint8_t> bytes);
