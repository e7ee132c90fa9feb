/*
 * Checks the turn-record queries against file images written entry by entry or byte by byte and
 * then decoded, so block offsets, byte order and bit order are tested together with the queries.
 * The cases lean on the ends of the tables, where an index that is off by one would show.
 */
#include "turn_queries.h"

#include <gtest/gtest.h>

#include "history_fixture.h"

namespace {

TEST(CountRecordedTurns, StopsAtTheFirstZeroRank) {
    struct Case {
        std::vector<std::uint8_t> ranks;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {{0, 5, 5, 5}, 0},
        {{5, 3, 0, 7}, 2},
        {{9}, 1},
        {std::vector<std::uint8_t>(287, 4), 287},
        {std::vector<std::uint8_t>(288, 255), 288},
    };
    for (const Case& c : cases) {
        HistoryImage image;
        for (std::size_t i = 0; i < c.ranks.size(); ++i) image.SetRank(i, c.ranks[i]);
        EXPECT_EQ(CountRecordedTurns(image.Decoded()), c.expected) << c.ranks.size();
    }
}

TEST(TurnQueries, ReadTheTurnIndexOfYearAndSeason) {
    HistoryImage image;
    image.SetKokudaka(0, 111);
    image.SetKokudaka(1, 0x1234);  // file offsets 578 and 579
    image.SetKokudaka(287, 65535);
    image.SetRank(0, 7);
    image.SetRank(287, 200);
    const TurnRecord record = image.Decoded();
    // The first block takes 288 * 2 = 576 bytes, so entry 1 of the second starts at 578, low byte
    // first.
    EXPECT_EQ(image.bytes[578], 0x34);
    EXPECT_EQ(image.bytes[579], 0x12);
    EXPECT_EQ(KokudakaAt(record, 1551, 0), 111);
    EXPECT_EQ(KokudakaAt(record, 1551, 1), 0x1234);
    // The last index: (1622 - 1551) * 4 + 3 = 287.
    EXPECT_EQ(KokudakaAt(record, 1622, 3), 65535);
    EXPECT_EQ(RankAt(record, 1551, 0), 7);
    EXPECT_EQ(RankAt(record, 1622, 3), 200);
    EXPECT_EQ(RankAt(record, 1551, 1), 0);
}

TEST(ProvinceStateAt, TakesTwoBitsPerSeasonFromTheYearRow) {
    HistoryImage image;
    const std::size_t states = TurnRecordFileBytes - ProvinceStateTableBytes;
    image.bytes[states] = 0b11'10'01'00;                      // 1551, province 0
    image.bytes[TurnRecordFileBytes - 1] = 0b10'00'00'01;     // 1622, province 66
    image.bytes[states + ProvinceCount + 5] = 0b00'00'11'00;  // 1552, province 5
    const TurnRecord record = image.Decoded();
    // Read from the low bits up, 0b11'10'01'00 holds 0, 1, 2, 3, so each season's state equals its
    // number.
    for (std::uint8_t season = 0; season < 4; ++season) {
        EXPECT_EQ(ProvinceStateAt(record, 1551, season, 0), season);
    }
    EXPECT_EQ(ProvinceStateAt(record, 1622, 0, 66), 1);
    EXPECT_EQ(ProvinceStateAt(record, 1622, 3, 66), 2);
    EXPECT_EQ(ProvinceStateAt(record, 1552, 1, 5), 3);
    // The neighbouring province and the same province a year earlier stay 0, which rules out a
    // wrong column or row.
    EXPECT_EQ(ProvinceStateAt(record, 1552, 1, 4), 0);
    EXPECT_EQ(ProvinceStateAt(record, 1551, 1, 5), 0);
}

}  // namespace
