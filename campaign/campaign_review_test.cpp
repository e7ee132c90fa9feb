#include "campaign_review.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "made_campaign.h"
#include "review_words.h"
#include "shift_jis.h"
#include "text_encoding.h"

// Readable failures: gtest finds these beside the types.
inline void PrintTo(const KeyMoment& moment, std::ostream* out) {
    *out << "{turn " << moment.turn << ", place " << moment.place << ", score " << moment.score
         << "}";
}

inline void PrintTo(const Period& period, std::ostream* out) {
    *out << "{" << period.firstTurn << " to " << period.lastTurn << ", trend "
         << static_cast<int>(period.trend) << "}";
}

namespace {

// `turns` turns whose kokudaka is `kokudaka(turn)` and whose rank is `rank(turn)`.
Campaign Shaped(std::uint16_t turns, const std::function<std::uint16_t(std::uint16_t)>& kokudaka,
                const std::function<std::uint8_t(std::uint16_t)>& rank) {
    Campaign campaign(turns);
    for (std::uint16_t turn = 1; turn <= turns; ++turn) {
        campaign.Figure(turn, kokudaka(turn), rank(turn));
    }
    return campaign;
}

std::uint8_t Steady(std::uint16_t) {
    return 10;
}

struct ReviewCase {
    const char* name;
    Campaign campaign;
    std::vector<KeyMoment> moments;
    std::vector<Period> periods;
};

// Each worked by hand from the measure in campaign_review.h.
TEST(CampaignReview, KeyMomentsAndPeriodsOfSmallCampaigns) {
    using enum Trend;
    const ReviewCase cases[] = {
        // +10 a season on a peak of 490: 20 thousandths a season, far below 150.
        {"a steady climb has no turning point",
         Shaped(
             40, [](std::uint16_t t) { return static_cast<std::uint16_t>(90 + 10 * t); }, Steady),
         {},
         {{1, 40, Growth}}},
        // 1,000 to 500: 500 of the peak, held (the fall still stands a year later).
        {"one sudden fall",
         Shaped(
             20, [](std::uint16_t t) { return t < 11 ? 1000 : 500; }, Steady),
         {{11, 1, 500}},
         {{1, 10, Standstill}, {11, 20, Standstill}}},
        // The rise (100 to 820): 720 of 820, 878, held, and first; the collapse (1,000 to
        // 200): 800, held; the years between grow by 180, more than a tenth of the peak.
        {"a rise, growth, then a collapse",
         Shaped(
             24,
             [](std::uint16_t t) -> std::uint16_t {
                 if (t < 6) return 100;
                 if (t < 16) return static_cast<std::uint16_t>(800 + 20 * (t - 5));
                 return 200;
             },
             Steady),
         {{6, 1, 878}, {16, 2, 800}},
         {{1, 5, Standstill}, {6, 15, Growth}, {16, 24, Standstill}}},
        // Undone within the year, the rise counts half (333 * 1/2); the fall, held, whole and
        // first; the rise lies two seasons from it and is not told apart.
        {"a rise undone within a year",
         Shaped(
             12, [](std::uint16_t t) { return t >= 5 && t < 7 ? 1500 : 1000; }, Steady),
         {{7, 1, 333}},
         {{1, 6, Growth}, {7, 12, Standstill}}},
        // A rank from 20 to 10 at 500 / 20 a step: 250, with the kokudaka unchanged.
        {"a rank that jumps",
         Shaped(
             8, [](std::uint16_t) { return 300; },
             [](std::uint16_t t) -> std::uint8_t { return t < 4 ? 20 : 10; }),
         {{4, 1, 250}},
         {{1, 3, Standstill}, {4, 8, Standstill}}},
        // Up by 50 a season to 1,150, then back: 43 thousandths at most, no key moment; it ends
        // where it began, but went 15 % above it on the way.
        {"ups and downs that end where they began",
         Shaped(
             7,
             [](std::uint16_t t) {
                 return static_cast<std::uint16_t>(t <= 4 ? 950 + 50 * t : 1350 - 50 * t);
             },
             Steady),
         {},
         {{1, 7, UpsAndDowns}}},
        // Within a tenth of the start throughout: a standstill.
        {"a standstill that wavers",
         Shaped(
             6, [](std::uint16_t t) { return static_cast<std::uint16_t>(t % 2 ? 1000 : 1090); },
             Steady),
         {},
         {{1, 6, Standstill}}},
        {"one recorded turn",
         Shaped(
             1, [](std::uint16_t) { return 50; }, Steady),
         {},
         {{1, 1, Standstill}}},
        {"no recorded turn", Campaign(0), {}, {}},
    };
    for (const ReviewCase& test : cases) {
        SCOPED_TRACE(test.name);
        const TurnRecord record = test.campaign.image.Decoded();
        const CampaignAnalysis analysis(record);
        const CampaignReview review = ReviewCampaign(analysis, std::nullopt);
        EXPECT_EQ(review.moments, test.moments);
        EXPECT_EQ(review.periods, test.periods);
    }
}

TEST(CampaignReview, OneProvinceIsNoTurningPointButManyAre) {
    Campaign campaign = Shaped(
                            12, [](std::uint16_t) { return 400; }, Steady)
                            .StateFrom(5, 17, 1);
    for (std::uint8_t province = 30; province < 42; ++province) campaign.StateFrom(9, province, 1);
    const TurnRecord record = campaign.image.Decoded();
    const CampaignAnalysis analysis(record);
    // 12 provinces: 12,000 / 67 = 179; one: 14.
    EXPECT_EQ(SeasonScore(analysis, 5, std::nullopt), 14U);
    EXPECT_EQ(ReviewCampaign(analysis, std::nullopt).moments,
              (std::vector<KeyMoment>{{9, 1, 179}}));
    // The player is white: the twelve went from blue to yellow, none of them the player's.
    EXPECT_TRUE(ReviewCampaign(analysis, White).moments.empty());
    EXPECT_EQ(ReviewCampaign(analysis, Yellow).moments, (std::vector<KeyMoment>{{9, 1, 179}}));
}

TEST(CampaignReview, AtMostFiveMomentsTheLargestKept) {
    // Rises and falls of growing size, six seasons apart, each held: from 600 of 2,600 (230) to
    // 1,100 of 2,800 (392).
    Campaign campaign(40);
    std::uint16_t kokudaka = 2000;
    const std::pair<std::uint16_t, int> swings[] = {{5, 600},   {11, -700}, {17, 800},
                                                    {23, -900}, {29, 1000}, {35, -1100}};
    for (std::uint16_t turn = 1; turn <= 40; ++turn) {
        for (const auto& [when, change] : swings) {
            if (when == turn) kokudaka = static_cast<std::uint16_t>(kokudaka + change);
        }
        campaign.Figure(turn, kokudaka, 5);
    }
    const TurnRecord record = campaign.image.Decoded();
    const CampaignReview review = ReviewCampaign(CampaignAnalysis(record), std::nullopt);
    EXPECT_EQ(review.moments,
              (std::vector<KeyMoment>{
                  {11, 5, 269}, {17, 4, 296}, {23, 3, 333}, {29, 2, 357}, {35, 1, 392}}));
}

// Whether a key moment's change held is judged on the seasons recorded after it: undone when
// one of the next four stood where the season before it did, held when a year on most of it
// still stands, and where the record ends sooner and nothing undid it, said so.
TEST(ReviewWords, HeldOrUndoneAsTheRecordedSeasonsShow) {
    const struct {
        const char* what;
        std::uint16_t turns;
        std::vector<std::uint16_t> kokudaka;  // from turn 7 on; 100 before it
        const char* said;
    } cases[] = {
        {"a rise held a year", 12, {500, 500, 500, 480, 480, 480}, "held a year later"},
        {"a rise lost the next season",
         12,
         {500, 100, 500, 500, 500, 500},
         "lost again within a year"},
        {"a rise, and the record ends a season later",
         8,
         {500, 500},
         "the record ends before a year has passed"},
        {"a fall won back the next season, down again after",
         12,
         {20, 100, 20, 20, 20, 20},
         "won back within a year"},
        {"a fall not won back within a year",
         12,
         {20, 30, 40, 30, 20, 20},
         "not won back within a year"},
        {"a fall won back before the record ends", 9, {20, 120, 120}, "won back within a year"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Campaign campaign = Shaped(
            c.turns,
            [&](std::uint16_t t) -> std::uint16_t { return t < 7 ? 100 : c.kokudaka[t - 7]; },
            Steady);
        const TurnRecord record = campaign.image.Decoded();
        const CampaignAnalysis analysis(record);
        const std::string words = KeyMomentWords(analysis, {7, 1, 0}, std::nullopt).english;
        EXPECT_TRUE(words.ends_with(std::string(c.said) + ")")) << words;
    }
}

// On random campaigns, wild ones included, every claim a key moment makes of what followed it
// holds in the record: held, undone, or the record ending first.
TEST(ReviewWords, WhatFollowedAMomentIsWhatTheRecordShows) {
    std::mt19937 random(1582);
    std::map<std::string, int> claimed;
    for (int trial = 0; trial < 200; ++trial) {
        const auto turns = static_cast<std::uint16_t>(1 + random() % 40);
        const bool wild = trial % 2 == 0;
        Campaign campaign(turns);
        for (std::uint16_t turn = 1; turn <= turns; ++turn) {
            const auto kokudaka = static_cast<std::uint16_t>(
                wild ? (random() % 3 == 0 ? 0 : 65535 - random() % 100) : random() % 40);
            campaign.Figure(turn, kokudaka, static_cast<std::uint8_t>(1 + random() % 50));
        }
        const TurnRecord record = campaign.image.Decoded();
        const CampaignAnalysis analysis(record);
        for (const KeyMoment& moment : ReviewCampaign(analysis, std::nullopt).moments) {
            const Words said = KeyMomentWords(analysis, moment, std::nullopt);
            const std::string& words = said.english;
            SCOPED_TRACE(words);
            const unsigned before =
                analysis.KokudakaAt(static_cast<std::uint16_t>(moment.turn - 1));
            const bool rise = analysis.KokudakaAt(moment.turn) > before;
            const auto last = std::min<unsigned>(moment.turn + SeasonsAYear, turns);
            bool undone = false;
            for (unsigned later = moment.turn + 1U; later <= last; ++later) {
                const unsigned then = analysis.KokudakaAt(static_cast<std::uint16_t>(later));
                undone = undone || (rise ? then <= before : then >= before);
            }
            // A claim as one of the reasons in brackets, not a part of another.
            const auto says = [&](const std::string& claim) {
                return words.find("(" + claim) != std::string::npos ||
                       words.find(", " + claim) != std::string::npos;
            };
            for (const char* claim :
                 {"held a year later", "not won back within a year", "lost again within a year",
                  "won back within a year", "the record ends before a year has passed"}) {
                claimed[claim] += says(claim) ? 1 : 0;
            }
            if (says("held a year later") || says("not won back within a year")) {
                EXPECT_FALSE(undone);
                EXPECT_LE(moment.turn + SeasonsAYear, turns);
            }
            if (says("lost again within a year") || says("won back within a year")) {
                EXPECT_TRUE(undone);
            }
            if (says("the record ends before a year has passed")) {
                EXPECT_FALSE(undone);
                EXPECT_GT(moment.turn + SeasonsAYear, turns);
            }
            // Under ten thousand koku a change is said in koku, never as -0万石 or +0万石.
            for (const std::string& zero : {ShiftJis("-0万石"), ShiftJis("+0万石")}) {
                EXPECT_EQ(said.japanese.find(zero), std::string::npos);
            }
        }
    }
    // Each claim was put to the test.
    for (const auto& [claim, count] : claimed) EXPECT_GT(count, 0) << claim;
}

TEST(ReviewWords, AKeyMomentInASentence) {
    // Autumn 1552: kokudaka 120 to 510, rank 9 to 6, Owari (17) and Mino (18) to yellow; the
    // record goes on for a year after it.
    Campaign campaign = Shaped(
        12, [](std::uint16_t t) { return t < 8 ? 120 : 510; },
        [](std::uint16_t t) -> std::uint8_t { return t < 8 ? 9 : 6; });
    campaign.StateFrom(8, 17, 1).StateFrom(8, 18, 1);
    const TurnRecord record = campaign.image.Decoded();
    const CampaignAnalysis analysis(record);
    const CampaignReview review = ReviewCampaign(analysis, std::nullopt);
    ASSERT_EQ(review.moments.size(), 1U);
    const KeyMoment moment = review.moments[0];
    EXPECT_EQ(moment.turn, 8U);
    EXPECT_EQ(KeyMomentWords(analysis, moment, std::nullopt).english,
              "winter 1552: kokudaka +390,000 koku, rank 9 to 6 (up 3), Owari and Mino into "
              "yellow (the largest rise, the peak kokudaka, the best rank, held a year later)");
    EXPECT_EQ(KeyMomentWords(analysis, moment, Yellow).english,
              "winter 1552: kokudaka +390,000 koku, rank 9 to 6 (up 3), gained Owari and Mino "
              "(the largest rise, the peak kokudaka, the best rank, held a year later)");
    EXPECT_EQ(KeyMomentWords(analysis, moment, Blue).english,
              "winter 1552: kokudaka +390,000 koku, rank 9 to 6 (up 3), lost Owari and Mino, no "
              "longer held all of Tokaido, no longer held all of Tosando (the largest rise, the "
              "peak kokudaka, the best rank, held a year later)");
    EXPECT_EQ(KeyMomentWords(analysis, moment, Yellow).japanese,
              ShiftJis("1552年 冬: 石高 +39万石、順位 9→6 (↑3)、尾張・美濃を得る（最大の増加、"
                       "最高の石高、最高の順位、一年後も保つ）"));
    EXPECT_EQ(PeriodWords(analysis, review.periods[0]).english,
              "spring 1551 to autumn 1552: standstill, kokudaka 120,000 to 120,000 koku");
    EXPECT_EQ(KeyMomentPlaceWords(1, 1, 1).english, "key moment 1 of 1, ranked 1");
}

TEST(ReviewWords, ProvinceListsAndWholeRegions) {
    const std::uint8_t five[] = {17, 18, 19, 20, 32};
    EXPECT_EQ(ProvinceListWords(five).english, "Owari, Mino, Ise, Kai and Iga");
    const std::uint8_t six[] = {17, 18, 19, 20, 32, 33};
    EXPECT_EQ(ProvinceListWords(six).english, "Owari, Mino, Ise, Kai and 2 more");
    ProvinceColors before{};
    before.fill(Blue);
    ProvinceColors after = before;
    for (std::uint8_t province : ProvincesOf(Region::Kinai)) after[province] = Yellow;
    EXPECT_EQ(RegionMovesWords(before, after, std::nullopt).english, "all of Kinai into yellow");
    EXPECT_EQ(RegionMovesWords(before, after, Yellow).english, "won all of Kinai");
    EXPECT_EQ(RegionMovesWords(before, after, Blue).english, "no longer held all of Kinai");
    EXPECT_EQ(RegionMovesWords(after, after, Yellow).english, "");
}

TEST(ReviewWords, ATurningPointWithItsValueAndSeason) {
    struct Case {
        TurningKind kind;
        TurningPoint point;
        const char* japanese;  // UTF-8 here, for reading; the words are Shift-JIS
        const char* english;
    };
    const Case cases[] = {
        {TurningKind::PeakKokudaka,
         {77, 4729},
         "最高の石高 472万石（1570年 春）",
         "peak kokudaka 4,729,000 koku, spring 1570"},
        {TurningKind::BestRank,
         {140, 1},
         "最高の順位 1位（1585年 冬）",
         "best rank 1, winter 1585"},
        {TurningKind::LargestRise,
         {52, 390},
         "最大の増加 +39万石（1563年 冬）",
         "largest rise +390,000 koku, winter 1563"},
        {TurningKind::LargestFall,
         {135, -386},
         "最大の減少 -38万石（1584年 秋）",
         "largest fall -386,000 koku, autumn 1584"},
        {TurningKind::MostChanges,
         {51, 4},
         "最多の変化 4国（1563年 秋）",
         "most provinces changed: 4, autumn 1563"},
    };
    for (const Case& c : cases) {
        const Words words = TurningPointWords(c.kind, c.point);
        EXPECT_EQ(EncodeTextOrMarks(words.japanese, OutputCharset::Utf8), c.japanese);
        EXPECT_EQ(words.english, c.english);
    }
}

// One change, as the status line, the timeline and the page's map say it; with the player's
// colour, whether it was a gain or a loss.
TEST(ReviewWords, AChangeOfColourGainedOrLost) {
    const ProvinceChange owari{17, White, Yellow};
    struct Case {
        std::optional<std::uint8_t> me;
        Words words;
    };
    const Case cases[] = {
        {std::nullopt, {ShiftJis("尾張 白→黄"), "Owari white→yellow"}},
        {Yellow, {ShiftJis("尾張 白→黄（得る）"), "Owari white→yellow (gained)"}},
        {White, {ShiftJis("尾張 白→黄（失う）"), "Owari white→yellow (lost)"}},
        {Blue, {ShiftJis("尾張 白→黄"), "Owari white→yellow"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeWords(owari, c.me), c.words);
}

}  // namespace
