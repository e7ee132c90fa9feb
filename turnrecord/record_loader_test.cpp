/*
 * Writes small files into a temporary directory, loads them through LoadFailure, and compares
 * either the error code or the shared record with what the file held. Counting gives each offset a
 * predictable byte, so a block decoded from the wrong place shows up as a wrong value. The record
 * outlives a test, so each test that reads it first checks that its own load returned 0.
 */
#include "record_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "history_fixture.h"
#include "io_error.h"

namespace {

// The failure a load raises, or 0 when it succeeds.
int LoadFailure(const std::string& path) {
    try {
        LoadTurnRecord(path.c_str());
        return 0;
    } catch (const InOutError& error) {
        // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which does not
        // compile in a function returning int.
        EXPECT_TRUE(error.known);
        EXPECT_GT(error.frameCount, 0U);
        return error.code;
    }
}

std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The cast keeps the low eight bits: offset 576 gives 4035, stored as 195. The pattern repeats
    // every 256 bytes, and the four blocks start at different points of it.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(LoadTurnRecord, FillsEveryBlockFromItsOffsetLittleEndian) {
    TempDir dir;
    ASSERT_EQ(LoadFailure(dir.Write("TURN.BIN", Counting(TurnRecordFileBytes))), 0);
    const TurnRecord& record = LoadedTurnRecord();
    const auto byte = [](std::size_t offset) { return static_cast<std::uint8_t>(offset * 7 + 3); };
    // Low byte first: bytes 3 and 10 make 3 + 10 * 256 = 2563.
    EXPECT_EQ(record.UnshownTurnWords[0], byte(0) | byte(1) << 8);
    EXPECT_EQ(record.UnshownTurnWords[287], byte(574) | byte(575) << 8);
    EXPECT_EQ(record.KokudakaTable[0], byte(576) | byte(577) << 8);
    EXPECT_EQ(record.KokudakaTable[1], byte(578) | byte(579) << 8);
    EXPECT_EQ(record.KokudakaTable[287], byte(1150) | byte(1151) << 8);
    EXPECT_EQ(record.RankTable[0], byte(1152));
    EXPECT_EQ(record.RankTable[287], byte(1439));
    EXPECT_EQ(record.ProvinceStateTable[0], byte(1440));
    EXPECT_EQ(record.ProvinceStateTable[4823], byte(6263));
}

TEST(LoadTurnRecord, IgnoresBytesAfterTheFourBlocks) {
    TempDir dir;
    std::vector<std::uint8_t> bytes = Counting(TurnRecordFileBytes);
    bytes.resize(TurnRecordFileBytes + 100, 0xEE);
    ASSERT_EQ(LoadFailure(dir.Write("long.bin", bytes)), 0);
    // The last byte wanted, at offset 6263, is 68; the filler after it is 238.
    EXPECT_EQ(LoadedTurnRecord().ProvinceStateTable[4823], static_cast<std::uint8_t>(6263 * 7 + 3));
}

TEST(LoadTurnRecord, AcceptsAllZerosAndReadOnlyFiles) {
    TempDir dir;
    const std::string path = dir.Write("zeros.bin", std::vector<std::uint8_t>(TurnRecordFileBytes));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_EQ(LoadFailure(path), 0);
    // Would be 131 if a record loaded earlier from Counting were still in place.
    EXPECT_EQ(LoadedTurnRecord().RankTable[0], 0);
}

TEST(LoadTurnRecord, ShortFilesFailWithReadPastEndOfFile) {
    TempDir dir;
    // Empty (first block), 1,000 bytes (second), one short of each later block's end.
    for (const std::size_t size : {std::size_t{0}, std::size_t{575}, std::size_t{1000},
                                   std::size_t{1439}, TurnRecordFileBytes - 1}) {
        SCOPED_TRACE(size);
        // 575 stops one byte before the first block ends at 576, and 1439 one byte before the
        // ranks end at 1440.
        EXPECT_EQ(LoadFailure(dir.Write("short.bin", Counting(size))), ReadPastEndOfFile);
    }
}

TEST(LoadTurnRecord, OpenFailuresNameTheirCause) {
    TempDir dir;
    EXPECT_EQ(LoadFailure(dir.Path() + "/missing.bin"), FileNotFound);
    EXPECT_EQ(LoadFailure("missing-in-current-directory.bin"), FileNotFound);
    EXPECT_EQ(LoadFailure(dir.Path() + "/no-such-dir/TURN.BIN"), InvalidFilename);
    // A directory is refused when it is opened, not at the first read.
    EXPECT_EQ(LoadFailure(dir.Path()), AccessDenied);
    const std::string file = dir.Write("plain", Counting(10));
    // A plain file stands where the path needs a directory.
    EXPECT_EQ(LoadFailure(file + "/TURN.BIN"), InvalidFilename);
}

}  // namespace
