/*
 * Builds one fixed comparison of two turns and holds the review's sentences against it, in both
 * languages. The first two tests check the summary line, forwards and then with the turns swapped;
 * the third checks the list of provinces that moved between colours. Each result passes through
 * InUtf8 first, so that the Shift-JIS half can be compared with the literals written here.
 */
#include "review_words.h"

#include <gtest/gtest.h>

#include "province_colors.h"
#include "text_encoding.h"

namespace {

constexpr std::uint8_t Owari = 17, Mino = 18, Hida = 23;

struct Said {
    std::string japanese, english;
    bool operator==(const Said&) const = default;
};

Said InUtf8(const Words& words) {
    return {EncodeTextOrMarks(words.japanese, OutputCharset::Utf8), words.english};
}

// The fields agree with one another: Hida joins blue (30 to 31), yellow gains two and loses Hida
// (12 to 13), white loses two (25 to 23). Turn 45 is spring 1562, as (45 - 1) / 4 is 11 years
// after 1551.
TurnComparison Spring1562ToSpring1570() {
    return {.fromTurn = 45,
            .toTurn = 77,
            .changed = {{Owari, White, Yellow}, {Mino, White, Yellow}, {Hida, Yellow, Blue}},
            .fromCounts = {30, 12, 25},
            .toCounts = {31, 13, 23},
            .fromKokudaka = 3005,
            .toKokudaka = 4729,
            .fromRank = 21,
            .toRank = 21};
}

TEST(ComparisonWords, TheFiguresAndCountsAtBothEndsWithTheirChanges) {
    EXPECT_EQ(InUtf8(ComparisonSummaryWords(Spring1562ToSpring1570())),
              (Said{"1562年 春 → 1570年 春: 石高 300万石→472万石（+172万石）、順位 21→21、"
                    "青 30→31（+1）、黄 12→13（+1）、白 25→23（-2）",
                    "spring 1562 → spring 1570: kokudaka 3,005,000 koku→4,729,000 koku "
                    "(+1,724,000 koku), rank 21 to 21, blue 30→31 (+1), yellow 12→13 (+1), "
                    "white 25→23 (-2)"}));
}

// Between the two figures it shows, a fall is their difference as shown (842 to 803 is -39万石,
// where the stored 386 alone would be -38万石); a comparison may run backwards.
TEST(ComparisonWords, AFallAndABetterRankBackwardsInTime) {
    TurnComparison backwards = Spring1562ToSpring1570();
    std::swap(backwards.fromTurn, backwards.toTurn);
    backwards.fromKokudaka = 8425;
    backwards.toKokudaka = 8039;
    backwards.toRank = 7;
    // Only the openings are compared below, since the colour counts keep their forward order.
    const Said said = InUtf8(ComparisonSummaryWords(backwards));
    EXPECT_TRUE(said.japanese.starts_with(
        "1570年 春 → 1562年 春: 石高 842万石→803万石（-39万石）、順位 21→7 (↑14)、"))
        << said.japanese;
    EXPECT_TRUE(
        said.english.starts_with("spring 1570 → spring 1562: kokudaka 8,425,000 koku→"
                                 "8,039,000 koku (-386,000 koku), rank 21 to 7 (up 14), "))
        << said.english;
}

TEST(ComparisonWords, TheProvincesIntoAndOutOfEachColourByName) {
    std::vector<Said> moves;
    for (const Words& words : ComparisonMovesWords(Spring1562ToSpring1570())) {
        moves.push_back(InUtf8(words));
    }
    EXPECT_EQ(moves, (std::vector<Said>{
                         {"青になった 1: 飛騨", "into blue, 1: Hida"},
                         {"黄になった 2: 尾張、美濃", "into yellow, 2: Owari, Mino"},
                         {"黄でなくなった 1: 飛騨", "out of yellow, 1: Hida"},
                         {"白でなくなった 2: 尾張、美濃", "out of white, 2: Owari, Mino"}}));
    // The counts still differ here, so an empty result shows that the moves come from the changed
    // provinces alone.
    TurnComparison same = Spring1562ToSpring1570();
    same.changed.clear();
    EXPECT_TRUE(ComparisonMovesWords(same).empty());
}

}  // namespace
