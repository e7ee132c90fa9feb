#include "wording.h"

#include <gtest/gtest.h>

#include "province_names.h"
#include "screen_control.h"
#include "season_names.h"
#include "shift_jis.h"
#include "turn_record.h"

namespace {

const std::string Man = ShiftJis("万石");

TEST(Wording, FiguresAreTheStoredThousandsByOneRule) {
    struct Case {
        int thousands;
        std::string man, koku;
    };
    const Case cases[] = {{8425, "842", "8,425,000 koku"},    {8040, "804", "8,040,000 koku"},
                          {15120, "1512", "15,120,000 koku"}, {9, "0", "9,000 koku"},
                          {65535, "6553", "65,535,000 koku"}, {0, "0", "0 koku"}};
    for (const Case& c : cases) {
        EXPECT_EQ(KokudakaWords(c.thousands), (Words{c.man + Man, c.koku})) << c.thousands;
        EXPECT_EQ(ManKoku(c.thousands), std::stoi(c.man));
    }
}

// The one line every view gives a turn's figures in.
TEST(Wording, AFigureLineIsTheKokudakaAndTheRank) {
    EXPECT_EQ(FigureWords(8425, 21),
              (Words{ShiftJis("石高 842万石、順位 21"), "kokudaka 8,425,000 koku, rank 21"}));
    EXPECT_EQ(FigureWords(0, 1).english, "kokudaka 0 koku, rank 1");
}

const std::string Koku = ShiftJis("石");

// A change alone is the stored difference by the same rule: -386 is -38万石, never -39 (which
// the difference of two rounded figures gives); under ten thousand koku it is told in koku,
// never as -0万石 or +0万石.
TEST(Wording, AChangeIsTheStoredDifferenceWithItsSign) {
    EXPECT_EQ(KokudakaChangeWords(-386), (Words{"-38" + Man, "-386,000 koku"}));
    EXPECT_EQ(KokudakaChangeWords(390), (Words{"+39" + Man, "+390,000 koku"}));
    EXPECT_EQ(KokudakaChangeWords(10), (Words{"+1" + Man, "+10,000 koku"}));
    EXPECT_EQ(KokudakaChangeWords(-9), (Words{"-9,000" + Koku, "-9,000 koku"}));
    EXPECT_EQ(KokudakaChangeWords(1), (Words{"+1,000" + Koku, "+1,000 koku"}));
    EXPECT_EQ(KokudakaChangeWords(0), (Words{"0" + Koku, "0 koku"}));
    EXPECT_EQ(KokudakaChangeWords(-65535), (Words{"-6553" + Man, "-65,535,000 koku"}));
}

// Between two figures shown beside it, a change adds up with them: 90万石→472万石 is +382万石
// (the stored difference, 3,816, would say +381); figures that show alike differ in koku.
TEST(Wording, AChangeBetweenShownFiguresIsTheirDifference) {
    const struct {
        int from, to;
        Words words;
    } cases[] = {
        {905, 4721, {"+382" + Man, "+3,816,000 koku"}},
        {4721, 905, {"-382" + Man, "-3,816,000 koku"}},
        {905, 909, {"+4,000" + Koku, "+4,000 koku"}},
        {909, 910, {"+1" + Man, "+1,000 koku"}},
        {65535, 0, {"-6553" + Man, "-65,535,000 koku"}},
        {120, 120, {"0" + Koku, "0 koku"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KokudakaChangeBetweenWords(c.from, c.to), c.words) << c.from << " " << c.to;
        const int shown = ManKoku(c.to) - ManKoku(c.from);
        if (shown != 0) {
            EXPECT_EQ(c.words.japanese,
                      (shown > 0 ? "+" : "-") + std::to_string(std::abs(shown)) + Man);
        }
    }
}

TEST(Wording, DatesOneFormALanguage) {
    EXPECT_EQ(DateWords(1), (Words{ShiftJis("1551年 春"), "spring 1551"}));
    EXPECT_EQ(DateWords(77), (Words{ShiftJis("1570年 春"), "spring 1570"}));
    EXPECT_EQ(DateWords(288), (Words{ShiftJis("1622年 冬"), "winter 1622"}));
    // The seasons as the turn screen names them.
    for (std::uint8_t season = 0; season < 4; ++season) {
        EXPECT_EQ(SeasonWords(season).japanese, SeasonNamesShiftJis[season]);
    }
}

TEST(Wording, ColoursProvincesAndRanks) {
    EXPECT_EQ(ColorWords(Blue), (Words{ShiftJis("青"), "blue"}));
    EXPECT_EQ(ColorWords(White), (Words{ShiftJis("白"), "white"}));
    EXPECT_EQ(ProvinceWords(17), (Words{ShiftJis("尾張"), "Owari"}));
    EXPECT_EQ(ProvinceWords(0).japanese.size(), 6U);  // 北陸奥, no padding to trim
    EXPECT_EQ(ProvinceWords(8).english, "Awa (Chiba)");
    // A rank that gets better goes up, in words as in the arrow.
    EXPECT_EQ(RankChangeWords(21, 7), (Words{ShiftJis("順位 21→7 (↑14)"), "rank 21 to 7 (up 14)"}));
    EXPECT_EQ(RankChangeWords(6, 9).english, "rank 6 to 9 (down 3)");
    // And a last run without its end.
    EXPECT_EQ(RunWords(Yellow, 46, 77, false),
              (Words{ShiftJis("黄 1562年 夏から 1570年 春まで（32季）"),
                     "yellow from summer 1562 to spring 1570 (32 seasons)"}));
    EXPECT_EQ(RunWords(Blue, 5, 5, true).english, "blue since spring 1552 (1 season)");
    EXPECT_EQ(RunWords(White, 5, 5, false).english, "white in spring 1552 (1 season)");
    EXPECT_EQ(RankChangeWords(5, 5).english, "rank 5 to 5");
}

TEST(Wording, ChangesCountedOneAndMany) {
    EXPECT_EQ(ChangeCountWords(287, 12829),
              (Words{ShiftJis("287 季、12,829 件の変化"), "287 seasons, 12,829 changes"}));
    EXPECT_EQ(ChangeCountWords(1, 1).english, "1 season, 1 change");
    EXPECT_EQ(ChangeCountWords(0, 0).english, "0 seasons, 0 changes");
}

TEST(Wording, AProvincesColourSinceWhen) {
    EXPECT_EQ(ColorSinceWords(17, Yellow, 46),
              (Words{ShiftJis("尾張: 黄（1562年 夏から）"), "Owari: yellow since summer 1562"}));
    // The two Awa told apart here as everywhere.
    EXPECT_EQ(ColorSinceWords(8, Blue, 1).english, "Awa (Chiba): blue since spring 1551");
}

}  // namespace
