#include "milestones.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "made_campaign.h"
#include "milestone_words.h"
#include "province_colors.h"
#include "text_encoding.h"

namespace {

std::vector<std::string> Said(const Campaign& campaign, std::optional<std::uint8_t> me) {
    const TurnRecord record = campaign.image.Decoded();
    const CampaignAnalysis analysis(record);
    std::vector<std::string> said;
    for (const Milestone& milestone : FindMilestones(analysis, me)) {
        said.push_back(DatedMilestoneWords(milestone).english);
    }
    return said;
}

// A rise from 50万石 to 1,200万石 over three years (its largest season +400万石, its largest
// year +700万石 to autumn 1553), a fall of 400万石 in its last season; ranks from 20 to 2, never
// 1: every figure milestone, worked out by hand.
TEST(Milestones, TheFiguresOfARiseAndAFall) {
    const std::uint16_t kokudaka[] = {500,  500,  800,  1000, 1200,  3000,
                                      5000, 5200, 6000, 8000, 12000, 8000};
    const std::uint8_t ranks[] = {20, 20, 15, 12, 10, 8, 5, 3, 3, 2, 2, 2};
    Campaign campaign(12);
    for (std::uint16_t turn = 1; turn <= 12; ++turn) {
        campaign.Figure(turn, kokudaka[turn - 1], ranks[turn - 1]);
    }
    EXPECT_EQ(Said(campaign, std::nullopt),
              (std::vector<std::string>{
                  "winter 1551: kokudaka 1,000,000 koku reached",
                  "spring 1552: rank 10 reached",
                  "autumn 1552: kokudaka 5,000,000 koku reached",
                  "winter 1552: rank 3 reached",
                  "summer 1553: best rank 2",
                  "autumn 1553: kokudaka 10,000,000 koku reached",
                  "autumn 1553: peak kokudaka 12,000,000 koku",
                  "autumn 1553: largest gain in a season +4,000,000 koku",
                  "autumn 1553: largest gain in a year +7,000,000 koku",
                  "winter 1553: largest fall in a season -4,000,000 koku",
                  "winter 1553: the record ends: kokudaka 8,000,000 koku",
              }));
}

// The player's provinces, yellow: Mino (18) won for a season only, Owari (17) won and held,
// the five home provinces whole (Yamashiro, the capital, among them), Yamashiro lost, then
// every province.
TEST(Milestones, ThePlayersProvinces) {
    Campaign campaign(12);
    campaign.StateFrom(3, 18, 1).StateFrom(4, 18, 0);  // Mino: a season only
    campaign.StateFrom(4, 17, 1);                      // Owari, held
    for (const std::uint8_t kinai : ProvincesOf(Region::Kinai)) campaign.StateFrom(6, kinai, 1);
    campaign.StateFrom(9, CapitalProvince, 0);
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) campaign.State(12, p, 1);
    const std::vector<std::string> said = Said(campaign, Yellow);
    const std::vector<std::string> expected = {
        "winter 1551: first province won and held: Owari",
        "summer 1552: took the capital, Yamashiro",
        "summer 1552: all of Kinai held",
        "spring 1553: lost the capital, Yamashiro",
        "winter 1553: all 67 provinces held",
        "winter 1553: most provinces held: 67",
    };
    for (const std::string& milestone : expected) {
        EXPECT_NE(std::find(said.begin(), said.end(), milestone), said.end()) << milestone;
    }
    // Without the player's colour, none of them.
    for (const std::string& milestone : Said(campaign, std::nullopt)) {
        EXPECT_EQ(std::find(expected.begin(), expected.end(), milestone), expected.end());
    }
    // The Japanese says the same: 1552年 夏: 京の山城を得る.
    const TurnRecord record = campaign.image.Decoded();
    const std::vector<Milestone> found = FindMilestones(CampaignAnalysis(record), Yellow);
    const auto won = std::find_if(found.begin(), found.end(), [](const Milestone& m) {
        return m.kind == MilestoneKind::CapitalWon;
    });
    ASSERT_NE(won, found.end());
    EXPECT_EQ(EncodeTextOrMarks(DatedMilestoneWords(*won).japanese, OutputCharset::Utf8),
              "1552年 夏: 京の山城を得る");
}

TEST(Milestones, NoneWithoutARecordedTurnAndTheEndAlone) {
    EXPECT_TRUE(Said(Campaign(0), std::nullopt).empty());
    // One turn at nothing, rank 1: rank 1 reached (ranks 10 and 3 with it say nothing more),
    // the peak, and the end.
    EXPECT_EQ(Said(Campaign(1), std::nullopt),
              (std::vector<std::string>{"spring 1551: rank 1 reached",
                                        "spring 1551: peak kokudaka 0 koku",
                                        "spring 1551: the record ends: kokudaka 0 koku"}));
    // 100 and 500万石 passed in one season: the further alone.
    Campaign jump(2);
    jump.Figures({{900, 5}, {6000, 5}});
    const std::vector<std::string> jumped = Said(jump, std::nullopt);
    EXPECT_EQ(
        std::count(jumped.begin(), jumped.end(), "summer 1551: kokudaka 5,000,000 koku reached"),
        1);
    EXPECT_EQ(
        std::count(jumped.begin(), jumped.end(), "summer 1551: kokudaka 1,000,000 koku reached"),
        0);
}

}  // namespace
