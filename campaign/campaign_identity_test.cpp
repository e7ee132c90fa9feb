#include "campaign_identity.h"

#include <gtest/gtest.h>

#include "made_campaign.h"

namespace {

std::string DigestsOf(const Campaign& campaign) {
    const TurnRecord record = campaign.image.Decoded();
    return TurnDigestsText(CampaignAnalysis(record));
}

// A campaign played on keeps the digests of the turns it had; one that differs in a recorded
// turn (its kokudaka, its rank or a province's colour) does not.
TEST(CampaignIdentity, ACampaignPlayedOnBeginsWithItsEarlierSave) {
    Campaign earlier(10);
    Campaign later(14);
    for (std::uint16_t turn = 1; turn <= 14; ++turn) {
        if (turn <= 10) earlier.Figure(turn, static_cast<std::uint16_t>(100 + turn), 9);
        later.Figure(turn, static_cast<std::uint16_t>(100 + turn), 9);
    }
    const std::string saved = DigestsOf(earlier);
    ASSERT_EQ(saved.size(), 80U);
    EXPECT_EQ(saved.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(DigestsOf(later).starts_with(saved));

    Campaign kokudaka = later;
    kokudaka.Figure(3, 999, 9);
    Campaign rank = later;
    rank.Figure(3, 103, 8);
    Campaign colour = later;
    colour.StateFrom(3, 17, 1);
    for (const Campaign* other : {&kokudaka, &rank, &colour}) {
        const std::string digests = DigestsOf(*other);
        EXPECT_EQ(digests.substr(0, 16), saved.substr(0, 16));
        EXPECT_NE(digests.substr(16, 8), saved.substr(16, 8));
    }
    EXPECT_EQ(DigestsOf(Campaign(0)), "");
}

}  // namespace
