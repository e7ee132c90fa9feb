/*
 * Checks the analysis against small made campaigns whose expected changes, colour runs, turning
 * points and comparisons are written out as literals. Each test decodes a campaign's image into a
 * named record before it constructs the analysis, which keeps a reference to that record. The
 * cases include the edges: no recorded turn, a single one, ties between turns, and provinces 0 and
 * 66 at the two ends of the grid.
 */
#include "campaign_analysis.h"

#include <gtest/gtest.h>

#include "made_campaign.h"

namespace {

constexpr std::uint8_t B = Blue;
constexpr std::uint8_t Y = Yellow;
constexpr std::uint8_t W = White;

// One campaign with what is expected of it. The length of changes is also the expected number of
// recorded turns, so a turn without a change still needs its empty list.
struct ChangesCase {
    const char* name;
    Campaign campaign;
    std::vector<std::vector<ProvinceChange>> changes;  // by turn
    std::uint8_t province;                             // whose history is expected
    std::vector<ColorRun> history;
};

TEST(CampaignAnalysis, ChangesAndHistoriesOfSmallCampaigns) {
    const ChangesCase cases[] = {
        {"a change",
         Campaign(3).StateFrom(2, 5, 1),
         {{}, {{5, B, Y}}, {}},
         5,
         {{1, 1, B}, {2, 3, Y}}},
        // State 3 takes the colour of the province before it in the grid.
        {"a state-3 province follows the one before it",
         Campaign(3).StateFrom(1, 10, 3).StateFrom(2, 9, 2),
         {{}, {{9, B, W}, {10, B, W}}, {}},
         10,
         {{1, 1, B}, {2, 3, W}}},
        {"a province that flips back",
         Campaign(3).State(2, 0, 1),
         {{}, {{0, B, Y}}, {{0, Y, B}}},
         0,
         {{1, 1, B}, {2, 2, Y}, {3, 3, B}}},
        // The first province in state 3 has no province before it: white, as the screen starts.
        {"state 3 first in the grid",
         Campaign(2).State(2, 0, 3),
         {{}, {{0, B, W}}},
         0,
         {{1, 1, B}, {2, 2, W}}},
        {"no change", Campaign(4), {{}, {}, {}, {}}, 66, {{1, 4, B}}},
        {"one recorded turn", Campaign(1).State(1, 3, 2), {{}}, 3, {{1, 1, W}}},
        {"none recorded", Campaign(0), {}, 3, {}},
    };
    for (const ChangesCase& test : cases) {
        SCOPED_TRACE(test.name);
        const TurnRecord record = test.campaign.image.Decoded();
        const CampaignAnalysis analysis(record);
        // Fatal on a mismatch, because the loop below indexes test.changes by turn.
        ASSERT_EQ(analysis.RecordedTurns(), test.changes.size());
        for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
            const std::span<const ProvinceChange> changes = analysis.ChangesAt(turn);
            // Copied into a vector because std::span has no equality operator.
            EXPECT_EQ(std::vector(changes.begin(), changes.end()), test.changes[turn - 1U])
                << "turn " << turn;
        }
        EXPECT_EQ(analysis.HistoryOf(test.province), test.history);
    }
}

// The kokudaka moves by +200, -50, +50 and -250. Turn 4 ties turn 2 at 300 and turn 5 ties turn 4
// at rank 1, so the earlier turn must win both times. Turn 3 changes two provinces against one at
// turn 2.
TEST(CampaignAnalysis, TurningPointsKeepTheFirstTurnAtEachFigure) {
    const TurnRecord record = Campaign(5)
                                  .Figures({{100, 5}, {300, 3}, {250, 3}, {300, 1}, {50, 1}})
                                  .StateFrom(2, 1, 1)
                                  .StateFrom(3, 2, 1)
                                  .StateFrom(3, 4, 2)
                                  .image.Decoded();
    const CampaignAnalysis analysis(record);
    ASSERT_TRUE(analysis.Turning());
    const TurningPoints points = *analysis.Turning();
    EXPECT_EQ(points.peakKokudaka, (TurningPoint{2, 300}));
    EXPECT_EQ(points.bestRank, (TurningPoint{4, 1}));
    EXPECT_EQ(points.largestRise, (TurningPoint{2, 200}));
    EXPECT_EQ(points.largestFall, (TurningPoint{5, -250}));
    EXPECT_EQ(points.mostChanges, (TurningPoint{3, 2}));
}

TEST(CampaignAnalysis, TurningPointsOfFlatAndEmptyCampaigns) {
    const TurnRecord flat = Campaign(1).Figures({{120, 9}}).image.Decoded();
    // The analysis is a temporary here, which works because Turning() returns its result by value.
    const std::optional<TurningPoints> one = CampaignAnalysis(flat).Turning();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->peakKokudaka, (TurningPoint{1, 120}));
    EXPECT_EQ(one->bestRank, (TurningPoint{1, 9}));
    // A single turn has none before it to differ from, so the peak and the rank are set but these
    // three stay empty.
    EXPECT_FALSE(one->largestRise);
    EXPECT_FALSE(one->largestFall);
    EXPECT_FALSE(one->mostChanges);
    const TurnRecord none = Campaign(0).image.Decoded();
    EXPECT_FALSE(CampaignAnalysis(none).Turning());
}

TEST(CampaignAnalysis, TwoTurnsCompared) {
    const TurnRecord record = Campaign(4)
                                  .Figures({{100, 5}, {150, 4}, {170, 2}, {90, 6}})
                                  .StateFrom(2, 1, 1)
                                  .State(3, 2, 2)
                                  .StateFrom(4, 66, 2)
                                  .image.Decoded();
    const CampaignAnalysis analysis(record);
    const TurnComparison forward = analysis.Compare(1, 4);
    // Province 66 is the last index, so this also checks that the comparison reaches the end of
    // the grid.
    EXPECT_EQ(forward.changed, (std::vector<ProvinceChange>{{1, B, Y}, {66, B, W}}));
    EXPECT_EQ(forward.fromCounts, (ColorCounts{67, 0, 0}));
    EXPECT_EQ(forward.toCounts, (ColorCounts{65, 1, 1}));
    EXPECT_EQ(forward.fromKokudaka, 100U);
    EXPECT_EQ(forward.toKokudaka, 90U);
    EXPECT_EQ(forward.fromRank, 5U);
    EXPECT_EQ(forward.toRank, 6U);
    // Province 2 went white and back between the two: no difference.
    const TurnComparison backward = analysis.Compare(4, 2);
    // Province 1 is yellow at both turns and drops out; 66 is listed with its colours the other
    // way round.
    EXPECT_EQ(backward.changed, (std::vector<ProvinceChange>{{66, W, B}}));
    EXPECT_TRUE(analysis.Compare(3, 3).changed.empty());
}

}  // namespace
