/*
 * Checks the chronicle's text on campaigns made for the purpose: each is decoded to a TurnRecord,
 * analysed, and told by ChronicleWords with a chosen player colour. One test pins a small
 * campaign's English text word for word. The others ask for properties: the same text when told
 * twice, the words of key moments and milestones found in both languages, and the sentences for a
 * campaign with no turning point or no turns.
 */
#include "chronicle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "campaign_review.h"
#include "made_campaign.h"
#include "milestone_words.h"
#include "regions.h"
#include "review_words.h"
#include "shift_jis.h"

namespace {

// Without a colour the source is Unknown, so a test can tell a campaign whose player is not known;
// FindPlayerColor is never asked.
PlayerColor Said(std::optional<std::uint8_t> me) {
    return {me, me ? ColorSource::Said : ColorSource::Unknown};
}

// Twelve seasons: the home provinces go yellow in summer 1552 with a rise from 200 to 800; a
// fall to 300 in winter 1553.
Campaign HomeProvincesWon() {
    Campaign campaign(12);
    // Turn 1 is spring 1551 and a year has four turns, so turn 6 is summer 1552 and turn 12 is
    // winter 1553.
    for (std::uint16_t turn = 1; turn <= 12; ++turn) {
        // Figures are in thousands of koku: 200 here is told as 200,000 koku.
        const std::uint16_t kokudaka = turn < 6 ? 200 : turn < 12 ? 800 : 300;
        campaign.Figure(turn, kokudaka, static_cast<std::uint8_t>(turn < 6 ? 12 : 4));
    }
    // Provinces left unset are blue, so these five take the counts from 67 blue to 62 blue and 5
    // yellow.
    for (std::uint8_t province : ProvincesOf(Region::Kinai)) campaign.StateFrom(6, province, 1);
    return campaign;
}

TEST(Chronicle, TellsTheCampaignChapterByChapter) {
    const TurnRecord record = HomeProvincesWon().image.Decoded();
    const CampaignAnalysis analysis(record);
    // The yearly gain compares turn 6 with turn 2 (800 - 200 = 600). The second chapter is the
    // single turn 12, and it begins at the figures of the season before, 800,000 koku, so that its
    // fall of 500,000 shows.
    EXPECT_EQ(ChronicleWords(analysis, Said(Yellow)).english,
              "The record runs from spring 1551 to winter 1553, 12 seasons. It is told in 2 "
              "chapters. It began with kokudaka 200,000 koku, rank 12, 67 provinces blue, 0 "
              "yellow and 0 white, 0 of them yours. Yours are the yellow provinces.\n\n"
              "## spring 1551 to autumn 1553: a rise (took the capital, Yamashiro)\n\n"
              "It began at 200,000 koku, rank 12. It gained 5 provinces and lost 0. Regions: "
              "won all of Kinai. Its frontier went from 0 provinces to 5. Key moment, ranked 1: "
              "summer 1552: took the capital, Yamashiro; best rank 4 — kokudaka +600,000 koku, "
              "rank 12 to 4 (up 8), gained Yamashiro, Settsu, Kawachi, Izumi and Yamato, won all "
              "of Kinai (held a year later). Milestones: summer 1552: rank 10 reached; peak "
              "kokudaka 800,000 koku; largest gain in a season +600,000 koku; largest gain in a "
              "year +600,000 koku; first province won and held: Yamashiro; all of Kinai held; "
              "most provinces held: 5. It ended at 800,000 koku, rank 4.\n\n"
              "## winter 1553: a disaster (largest fall in a season -500,000 koku)\n\n"
              "It began at 800,000 koku, rank 4. It gained 0 provinces and lost 0. Key moment, "
              "ranked 2: winter 1553: the largest fall of a season; the largest fall of a year — "
              "kokudaka -500,000 koku. It ended at 300,000 koku, rank 4.\n\n"
              "It ended in winter 1553: kokudaka 300,000 koku, rank 4, 62 provinces blue, 5 "
              "yellow and 0 white, 5 of them yours.\n\n");
    // Found rather than said, it says how.
    const std::string found = ChronicleWords(analysis, {Yellow, ColorSource::Found}).english;
    // The colour is handed in as Found, so this checks the wording alone and not the search.
    EXPECT_NE(found.find("Yours are the yellow provinces, found from the kokudaka"),
              std::string::npos);
}

TEST(Chronicle, DeterministicAndNamesEveryKeyMomentInBothLanguages) {
    const TurnRecord record = HomeProvincesWon().image.Decoded();
    const CampaignAnalysis analysis(record);
    // Once with no player and once as Blue, the side that loses the home provinces rather than
    // winning them.
    for (const std::optional<std::uint8_t> me :
         {std::optional<std::uint8_t>(), std::optional(Blue)}) {
        const Words text = ChronicleWords(analysis, Said(me));
        EXPECT_EQ(ChronicleWords(analysis, Said(me)), text);
        const CampaignReview review = ReviewCampaign(analysis, me);
        // Without a moment the loop below would pass while checking nothing.
        ASSERT_FALSE(review.moments.empty());
        for (const KeyMoment& moment : review.moments) {
            const Words date = DateWords(moment.turn);
            EXPECT_NE(text.japanese.find(date.japanese), std::string::npos);
            EXPECT_NE(text.english.find(date.english), std::string::npos);
        }
        // The Japanese texts are Shift-JIS, so the literal must be converted before it can be
        // found in them.
        EXPECT_NE(text.japanese.find(ShiftJis("畿内")), std::string::npos);
        EXPECT_NE(text.english.find("Kinai"), std::string::npos);
    }
}

// Random campaigns, with their colour and without: every milestone is in the chronicle, in
// both languages, with its season; the end in its last paragraph.
TEST(Chronicle, EveryMilestoneInBothLanguages) {
    // A fixed seed gives the same forty campaigns on every run, so the trial number in a failure
    // is enough to find its campaign again.
    std::mt19937 random(1573);
    for (int trial = 0; trial < 40; ++trial) {
        // From 1 to 160 turns, so very short records are tried too.
        const auto turns = static_cast<std::uint16_t>(1 + random() % 160);
        const std::vector<unsigned> held = WanderingHeld(random, turns, 30, 4, 3);
        const TurnRecord record = PlayedCampaign(held, White).image.Decoded();
        const CampaignAnalysis analysis(record);
        for (const std::optional<std::uint8_t> me :
             {std::optional(White), std::optional<std::uint8_t>()}) {
            SCOPED_TRACE(trial);
            const CampaignReview review = ReviewCampaign(analysis, me);
            const Words text = ChronicleWords(analysis, Said(me));
            for (const Milestone& milestone : review.milestones) {
                // The end is told in the closing paragraph's own words, not in the milestone's.
                if (milestone.kind == MilestoneKind::End) continue;
                const std::vector<Milestone> led = MilestonesLed(review, milestone.turn);
                const bool atAMoment =
                    std::any_of(review.moments.begin(), review.moments.end(),
                                [&](const KeyMoment& m) { return m.turn == milestone.turn; });
                // Both conditions count: a milestone that leads a key moment appears in its lead
                // words, which for a record leave out the value, while others of the same season
                // are listed in full. In the first test summer 1552 leads with the capital and the
                // best rank, and its largest gain stands under "Milestones" with its figure.
                const bool named =
                    atAMoment && std::find(led.begin(), led.end(), milestone) != led.end();
                const Words words =
                    named ? MilestoneLeadWords(milestone) : MilestoneWords(milestone);
                EXPECT_NE(text.english.find(words.english), std::string::npos) << words.english;
                EXPECT_NE(text.japanese.find(words.japanese), std::string::npos) << words.english;
                EXPECT_NE(text.english.find(DateWords(milestone.turn).english), std::string::npos);
            }
        }
    }
}

// Kokudaka creeps from 1,001,000 to 1,008,000 koku, one step a season, at an unchanging rank and
// with no province moving.
TEST(Chronicle, ACampaignWithoutATurningPointSaysSo) {
    Campaign campaign(8);
    for (std::uint16_t turn = 1; turn <= 8; ++turn) {
        campaign.Figure(turn, static_cast<std::uint16_t>(1000 + turn), 3);
    }
    const TurnRecord record = campaign.image.Decoded();
    const Words text = ChronicleWords(CampaignAnalysis(record), Said(std::nullopt));
    EXPECT_NE(text.english.find(" There was no turning point.\n\n"), std::string::npos)
        << text.english;
    // With no turns this one sentence is the whole text, without opening, chapters or ending.
    const TurnRecord none = Campaign(0).image.Decoded();
    EXPECT_EQ(ChronicleWords(CampaignAnalysis(none), Said(std::nullopt)).english,
              "No turn is recorded.\n\n");
}

}  // namespace
