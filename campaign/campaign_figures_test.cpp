#include "campaign_figures.h"

#include <gtest/gtest.h>

#include "made_campaign.h"
#include "shift_jis.h"

namespace {

const FigureRow& RowNamed(const std::vector<FigureRow>& rows, std::string_view english) {
    for (const FigureRow& row : rows) {
        if (row.name.english == english) return row;
    }
    throw std::out_of_range(std::string(english));
}

TEST(CampaignFigures, EachCampaignsFiguresWithWhenAndNoneWhereNever) {
    // The first rises past 1,000,000 koku at its third turn and never reaches rank 10; the
    // second has no turn recorded.
    Campaign rising(4);
    rising.Figures({{900, 40}, {990, 30}, {1005, 12}, {1004, 11}});
    const TurnRecord first = rising.image.Decoded();
    const TurnRecord second = Campaign(0).image.Decoded();
    const CampaignAnalysis a(first);
    const CampaignAnalysis b(second);
    const std::vector<FigureRow> rows = CompareCampaignFigures(a, b, Yellow);
    const FigureValue none;
    const std::pair<std::string_view, std::array<FigureValue, 2>> expected[] = {
        {"turns recorded", {FigureValue{4, {}}, FigureValue{0, {}}}},
        {"first kokudaka (man-koku)", {FigureValue{90, {}}, none}},
        {"last kokudaka (man-koku)", {FigureValue{100, {}}, none}},
        // The highest stored figure, not the highest in 万石 (1,005 and 1,004 are both 100).
        {"peak kokudaka (man-koku)", {FigureValue{100, 3}, none}},
        {"best rank", {FigureValue{11, 4}, none}},
        {"yours at the end", {FigureValue{0, {}}, none}},
        {"first at 1,000,000 koku", {FigureValue{{}, 3}, none}},
        {"first at rank 10", {none, none}},
    };
    for (const auto& [name, values] : expected) {
        EXPECT_EQ(RowNamed(rows, name).values, values) << name;
    }
    // Without a colour said, none found in a campaign whose provinces never change: nothing
    // of the player's.
    EXPECT_EQ(RowNamed(CompareCampaignFigures(a, b), "yours at the end").values,
              (std::array<FigureValue, 2>{none, none}));
}

TEST(CampaignFigures, ValuesInWords) {
    EXPECT_EQ(FigureValueWords({1541, 225}),
              (Words{ShiftJis("1541（1607年 春）"), "1541 (spring 1607)"}));
    EXPECT_EQ(FigureValueWords({{}, 2}), (Words{ShiftJis("1551年 夏"), "summer 1551"}));
    EXPECT_EQ(FigureValueWords({12, {}}), (Words{"12", "12"}));
    EXPECT_EQ(FigureValueWords({}), (Words{"-", "-"}));
}

}  // namespace
