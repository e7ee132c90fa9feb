/*
 * Turns the bytes of a turn-history file into a TurnRecord. The span overload checks the length
 * and copies the prefix it needs into a fixed array; the array overload then walks the blocks in
 * file order, decoding words and copying single bytes.
 */
#include "turn_record.h"

#include <algorithm>

#include "io_error.h"

namespace {

std::uint16_t WordAt(const std::uint8_t* bytes, std::size_t index) {
    // Assembled by arithmetic, so the host's byte order does not matter: 0x34, 0x12 gives 0x1234.
    return static_cast<std::uint16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

void DecodeWords(const std::uint8_t* bytes, std::array<std::uint16_t, MaxTurns>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = WordAt(bytes, i);
}

}  // namespace

// The parameter's type fixes the length, so no check is needed here. Each advance of block must
// match the size of the block just read, or every later table shifts.
TurnRecord DecodeTurnRecord(const std::uint8_t (&image)[TurnRecordFileBytes]) {
    TurnRecord record;
    const std::uint8_t* block = image;
    DecodeWords(block, record.UnshownTurnWords);
    block += UnshownTurnWordsBytes;
    DecodeWords(block, record.KokudakaTable);
    block += KokudakaTableBytes;
    std::copy_n(block, RankTableBytes, record.RankTable.begin());
    block += RankTableBytes;
    std::copy_n(block, ProvinceStateTableBytes, record.ProvinceStateTable.begin());
    return record;
}

TurnRecord DecodeTurnRecord(std::span<const std::uint8_t> bytes) {
    // Has to come before the copy, which reads the full length unconditionally.
    if (bytes.size() < TurnRecordFileBytes) RaiseInOutError(ReadPastEndOfFile);
    std::uint8_t image[TurnRecordFileBytes];
    std::copy_n(bytes.begin(), TurnRecordFileBytes, image);
    // An array argument binds to the array overload exactly, so this does not call itself.
    return DecodeTurnRecord(image);
}
