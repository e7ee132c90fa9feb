#include "chronicle.h"

#include <gtest/gtest.h>

#include "campaign_review.h"
#include "made_campaign.h"
#include "regions.h"
#include "review_words.h"
#include "shift_jis.h"

namespace {

// Twelve seasons: the home provinces go yellow in summer 1552 with a rise from 200 to 800; a
// fall to 300 in winter 1553.
Campaign HomeProvincesWon() {
    Campaign campaign(12);
    for (std::uint16_t turn = 1; turn <= 12; ++turn) {
        const std::uint16_t kokudaka = turn < 6 ? 200 : turn < 12 ? 800 : 300;
        campaign.Figure(turn, kokudaka, static_cast<std::uint8_t>(turn < 6 ? 12 : 4));
    }
    for (std::uint8_t province : ProvincesOf(Region::Kinai)) campaign.StateFrom(6, province, 1);
    return campaign;
}

TEST(Chronicle, TellsTheCampaignPeriodByPeriod) {
    const TurnRecord record = HomeProvincesWon().image.Decoded();
    const CampaignAnalysis analysis(record);
    EXPECT_EQ(ChronicleWords(analysis, Yellow).english,
              "The campaign began in spring 1551: kokudaka 200,000 koku, rank 12, 67 provinces "
              "blue, 0 yellow and 0 white, 0 of them yours.\n\n"
              "## spring 1551 to spring 1552: standstill, kokudaka 200,000 to 200,000 koku\n\n"
              "In this period: gained 0 provinces, lost 0.\n\n"
              "## summer 1552 to autumn 1553: standstill, kokudaka 800,000 to 800,000 koku\n\n"
              "**Key moment, ranked 1:** summer 1552: kokudaka +600,000 koku, rank 12 to 4 (up "
              "8), gained Yamashiro, Settsu, Kawachi, Izumi and Yamato, won all of Kinai (the "
              "largest rise, the peak kokudaka, the best rank, held a year later).\n\n"
              "In this period: gained 0 provinces, lost 0.\n\n"
              "## winter 1553: standstill, kokudaka 300,000 to 300,000 koku\n\n"
              "**Key moment, ranked 2:** winter 1553: kokudaka -500,000 koku (the largest "
              "fall).\n\n"
              "In this period: gained 0 provinces, lost 0.\n\n"
              "It ended in winter 1553: kokudaka 300,000 koku, rank 4, 62 provinces blue, 5 "
              "yellow and 0 white, 5 of them yours.\n\n");
}

TEST(Chronicle, DeterministicAndNamesEveryKeyMomentInBothLanguages) {
    const TurnRecord record = HomeProvincesWon().image.Decoded();
    const CampaignAnalysis analysis(record);
    for (const std::optional<std::uint8_t> me :
         {std::optional<std::uint8_t>(), std::optional(Blue)}) {
        const Words text = ChronicleWords(analysis, me);
        EXPECT_EQ(ChronicleWords(analysis, me), text);
        const CampaignReview review = ReviewCampaign(analysis, me);
        ASSERT_FALSE(review.moments.empty());
        for (const KeyMoment& moment : review.moments) {
            const Words date = DateWords(moment.turn);
            EXPECT_NE(text.japanese.find(date.japanese), std::string::npos);
            EXPECT_NE(text.english.find(date.english), std::string::npos);
        }
        EXPECT_NE(text.japanese.find(ShiftJis("畿内")), std::string::npos);
        EXPECT_NE(text.english.find("Kinai"), std::string::npos);
    }
}

TEST(Chronicle, ACampaignWithoutATurningPointSaysSo) {
    Campaign campaign(8);
    for (std::uint16_t turn = 1; turn <= 8; ++turn) {
        campaign.Figure(turn, static_cast<std::uint16_t>(1000 + turn), 3);
    }
    const TurnRecord record = campaign.image.Decoded();
    const Words text = ChronicleWords(CampaignAnalysis(record), std::nullopt);
    EXPECT_NE(text.english.find("\n\nThere was no turning point.\n\n"), std::string::npos)
        << text.english;
    const TurnRecord none = Campaign(0).image.Decoded();
    EXPECT_EQ(ChronicleWords(CampaignAnalysis(none), std::nullopt).english,
              "No turn is recorded.\n\n");
}

}  // namespace
