#include "chapters.h"

#include <gtest/gtest.h>

#include <random>

#include "made_campaign.h"
#include "milestones.h"
#include "player_color.h"

inline void PrintTo(const Chapter& chapter, std::ostream* out) {
    *out << "{" << chapter.firstTurn << " to " << chapter.lastTurn << ", kind "
         << static_cast<int>(chapter.kind) << ", gained " << chapter.gained << ", lost "
         << chapter.lost << "}";
}

namespace {

constexpr std::uint8_t Owari = 17, Mutsu = 0, Aki = 51;

// How many provinces the player holds from `from` to `to` over turns first..last, in even
// steps.
void Ramp(std::vector<unsigned>& held, std::size_t first, std::size_t last, unsigned from,
          unsigned to) {
    for (std::size_t turn = first; turn <= last; ++turn) {
        const double share = last == first ? 1.0 : double(turn - first) / double(last - first);
        held[turn - 1] = static_cast<unsigned>(from + (double(to) - double(from)) * share + 0.5);
    }
}

// A rise from Owari to all 67 by winter 1581; in spring 1582 a disaster takes 22 provinces,
// the capital among them; all 67 again by 1588, and held to 1590.
std::vector<unsigned> RiseWithDisaster() {
    std::vector<unsigned> held(160);
    Ramp(held, 1, 124, 1, 67);
    Ramp(held, 125, 130, 45, 45);
    Ramp(held, 131, 152, 45, 67);
    Ramp(held, 153, 160, 67, 67);
    return held;
}

// Owari first, the capital among the last held: what a disaster takes first.
std::vector<std::uint8_t> CapitalLate() {
    std::vector<std::uint8_t> order{Owari};
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (p != Owari && p != CapitalProvince) order.push_back(p);
        if (order.size() == 50) order.push_back(CapitalProvince);
    }
    return order;
}

// A western lord's rise from Aki to 29 provinces over 22 years, then the fall back to one.
std::vector<unsigned> RiseAndFall() {
    std::vector<unsigned> held(180);
    Ramp(held, 1, 90, 1, 29);
    Ramp(held, 91, 180, 29, 1);
    return held;
}

// A northern lord quiet for forty years on three provinces, who then takes the north.
std::vector<unsigned> QuietThenNorth() {
    std::vector<unsigned> held(200);
    Ramp(held, 1, 160, 3, 3);
    Ramp(held, 161, 200, 3, 20);
    return held;
}

// Three years: a province won in the second and lost in the third.
std::vector<unsigned> ThreeYears() {
    std::vector<unsigned> held(12, 2);
    for (std::size_t turn = 6; turn < 10; ++turn) held[turn - 1] = 3;
    return held;
}

struct Told {
    TurnRecord record;
    CampaignAnalysis analysis;
    std::vector<Chapter> chapters;
    Told(const Campaign& campaign, std::optional<std::uint8_t> me)
        : record(campaign.image.Decoded()),
          analysis(record),
          chapters(FindChapters(analysis, me, FindMilestones(analysis, me))) {}
};

// What holds of every campaign's chapters: they cover it in order, each beginning where the
// last ended; there are two to eight (one or two for a short history), none longer than three
// fifths of a campaign that changes; their figures are their ends'; their gains and losses
// count every season in them, the first included.
void ExpectSoundChapters(const Told& told, std::optional<std::uint8_t> me) {
    const CampaignAnalysis& analysis = told.analysis;
    const std::vector<Chapter>& chapters = told.chapters;
    const std::uint16_t turns = analysis.RecordedTurns();
    ASSERT_FALSE(chapters.empty());
    EXPECT_EQ(chapters.front().firstTurn, 1U);
    EXPECT_EQ(chapters.back().lastTurn, turns);
    if (turns < ShortHistoryTurns) {
        EXPECT_LE(chapters.size(), 2U);
    } else {
        EXPECT_GE(chapters.size(), 2U);
        EXPECT_LE(chapters.size(), MostChapters);
    }
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const Chapter& chapter = chapters[i];
        SCOPED_TRACE(testing::PrintToString(chapter));
        if (i > 0) {
            EXPECT_EQ(chapter.firstTurn, chapters[i - 1].lastTurn + 1U);
        }
        EXPECT_LE(chapter.firstTurn, chapter.lastTurn);
        if (turns >= ShortHistoryTurns) {
            EXPECT_LE((chapter.lastTurn - chapter.firstTurn + 1) * 5, turns * 3);
        }
        const auto start = static_cast<std::uint16_t>(i == 0 ? 1 : chapter.firstTurn - 1);
        EXPECT_EQ(chapter.fromKokudaka, analysis.KokudakaAt(start));
        EXPECT_EQ(chapter.toKokudaka, analysis.KokudakaAt(chapter.lastTurn));
        EXPECT_EQ(chapter.fromRank, analysis.RankAt(start));
        EXPECT_EQ(chapter.toRank, analysis.RankAt(chapter.lastTurn));
        unsigned gained = 0, lost = 0, changed = 0;
        for (std::uint16_t turn = std::max<std::uint16_t>(chapter.firstTurn, 2);
             turn <= chapter.lastTurn; ++turn) {
            changed += static_cast<unsigned>(analysis.ChangesAt(turn).size());
            if (!me) continue;
            const GainsAndLosses split = SplitForPlayer(analysis.ChangesAt(turn), *me);
            gained += static_cast<unsigned>(split.gained.size());
            lost += static_cast<unsigned>(split.lost.size());
        }
        EXPECT_EQ(chapter.changed, changed);
        EXPECT_EQ(chapter.gained, gained);
        EXPECT_EQ(chapter.lost, lost);
        if (me) {
            EXPECT_EQ(static_cast<int>(chapter.toHeld) - static_cast<int>(chapter.fromHeld),
                      static_cast<int>(gained) - static_cast<int>(lost));
        }
        if (chapter.milestone) {
            EXPECT_GE(chapter.milestone->turn, chapter.firstTurn);
            EXPECT_LE(chapter.milestone->turn, chapter.lastTurn);
        }
    }
}

// The chapter holding `turn`.
const Chapter& ChapterAt(const std::vector<Chapter>& chapters, std::uint16_t turn) {
    for (const Chapter& chapter : chapters) {
        if (turn <= chapter.lastTurn) return chapter;
    }
    return chapters.back();
}

TEST(Chapters, ARiseToAllOfJapanWithADisaster) {
    const Told told(PlayedCampaign(RiseWithDisaster(), White, CapitalLate()), White);
    ExpectSoundChapters(told, White);
    // The disaster opens a chapter of its own kind, which counts the 22 provinces it lost.
    const Chapter& disaster = ChapterAt(told.chapters, 125);
    EXPECT_EQ(disaster.firstTurn, 125U);
    EXPECT_TRUE(disaster.kind == ChapterKind::Fall || disaster.kind == ChapterKind::Disaster);
    EXPECT_GE(disaster.lost, 22U);
    ASSERT_TRUE(disaster.milestone);
    EXPECT_EQ(disaster.milestone->kind, MilestoneKind::CapitalLost);
    // What follows it wins it back: a recovery, ending on all 67 again.
    const Chapter& after = ChapterAt(told.chapters, disaster.lastTurn + 1);
    EXPECT_EQ(after.kind, ChapterKind::Recovery);
    // Everything before it climbed.
    for (const Chapter& chapter : told.chapters) {
        if (chapter.lastTurn < 125) {
            EXPECT_EQ(chapter.kind, ChapterKind::Rise);
        }
    }
    // The chapter in which all 67 were first held is named by it.
    const Chapter& unified = ChapterAt(told.chapters, 124);
    ASSERT_TRUE(unified.milestone);
    EXPECT_EQ(unified.milestone->kind, MilestoneKind::AllProvinces);
}

TEST(Chapters, ARiseAndAFallBackToOneProvince) {
    const Told told(PlayedCampaign(RiseAndFall(), Yellow, {Aki}), Yellow);
    ExpectSoundChapters(told, Yellow);
    EXPECT_EQ(ChapterAt(told.chapters, 20).kind, ChapterKind::Rise);
    EXPECT_EQ(ChapterAt(told.chapters, 170).kind, ChapterKind::Fall);
    // The turn is found: no chapter spans both the climb and much of the fall.
    for (const Chapter& chapter : told.chapters) {
        EXPECT_FALSE(chapter.firstTurn < 80 && chapter.lastTurn > 100) << chapter.firstTurn;
    }
}

TEST(Chapters, FortyQuietYearsThenTheNorth) {
    const Told told(PlayedCampaign(QuietThenNorth(), Blue, {Mutsu, 1, 2}), Blue);
    ExpectSoundChapters(told, Blue);
    EXPECT_EQ(ChapterAt(told.chapters, 100).kind, ChapterKind::Plateau);
    const Chapter& north = told.chapters.back();
    EXPECT_EQ(north.kind, ChapterKind::Rise);
    EXPECT_NEAR(north.firstTurn, 161, 4);
    EXPECT_EQ(north.toHeld, 20U);
    EXPECT_GE(north.gained, 15U);
}

TEST(Chapters, AShortHistoryHasOneOrTwo) {
    const Told told(PlayedCampaign(ThreeYears(), Yellow), Yellow);
    ExpectSoundChapters(told, Yellow);
    const Told nothing(Campaign(30), std::nullopt);
    ASSERT_EQ(nothing.chapters.size(), 1U);
    EXPECT_EQ(nothing.chapters[0].kind, ChapterKind::Plateau);
    EXPECT_EQ(nothing.chapters[0].lastTurn, 30U);
    EXPECT_TRUE(Told(Campaign(0), std::nullopt).chapters.empty());
}

// Random campaigns, calm and wild, with and without the player's colour.
TEST(Chapters, SoundOnRandomCampaigns) {
    std::mt19937 random(1560);
    for (int trial = 0; trial < 60; ++trial) {
        const auto turns = static_cast<std::uint16_t>(1 + random() % 288);
        const std::vector<unsigned> held = WanderingHeld(random, turns, 60, 5, 4);
        const std::uint8_t colors[] = {Blue, Yellow, White};
        const std::uint8_t color = colors[random() % 3];
        Campaign campaign = PlayedCampaign(held, color);
        if (trial % 3 == 0) {
            for (std::uint16_t turn = 1; turn <= turns; ++turn) {
                campaign.Figure(turn, static_cast<std::uint16_t>(random() % 3 ? random() : 0),
                                static_cast<std::uint8_t>(1 + random() % 50));
            }
        }
        for (const std::optional<std::uint8_t> me :
             {std::optional(color), std::optional<std::uint8_t>()}) {
            SCOPED_TRACE(trial);
            ExpectSoundChapters(Told(campaign, me), me);
        }
    }
}

}  // namespace
