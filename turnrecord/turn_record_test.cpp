/*
 * Holds decoding from memory to the same results as loading a file. One test writes bytes to a
 * temporary file, loads it and compares the two records; the other checks that too few bytes raise
 * the error of a short file.
 */
#include "turn_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "history_fixture.h"
#include "io_error.h"
#include "record_loader.h"

namespace {

std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The values run 5, 16, 27 and repeat only after 256 bytes, so shifted or swapped blocks would
    // not match: the second block starts at byte 576 with 197, not 5.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 11 + 5);
    return bytes;
}

// TurnRecord declares no operator==, so a table added to it must be added here too, or differences
// in it go unnoticed.
bool SameRecord(const TurnRecord& a, const TurnRecord& b) {
    return a.UnshownTurnWords == b.UnshownTurnWords && a.KokudakaTable == b.KokudakaTable &&
           a.RankTable == b.RankTable && a.ProvinceStateTable == b.ProvinceStateTable;
}

// The bytes of a file decode to the record the loader makes of the file, whatever follows
// them.
TEST(DecodeTurnRecord, TheBytesOfAFileGiveTheRecordItsLoadGives) {
    TempDir dir;
    for (const std::size_t size : {TurnRecordFileBytes, TurnRecordFileBytes + 70000}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> bytes = Counting(size);
        // Must precede the comparison, since LoadedTurnRecord takes no path and gives what was
        // loaded last.
        LoadTurnRecord(dir.Write("TURN.BIN", bytes).c_str());
        EXPECT_TRUE(SameRecord(DecodeTurnRecord(std::span(bytes)), LoadedTurnRecord()));
    }
}

TEST(DecodeTurnRecord, FewerBytesFailAsAShortFileDoes) {
    // Nothing at all, an end inside the second block, and a single byte short.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1000}, TurnRecordFileBytes - 1}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> bytes = Counting(size);
        try {
            DecodeTurnRecord(std::span(bytes));
            // Reached only when nothing was thrown; without it a decode that succeeds would pass
            // the test.
            ADD_FAILURE() << "decoded";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code, ReadPastEndOfFile);
            EXPECT_TRUE(error.known);
        }
    }
}

}  // namespace
