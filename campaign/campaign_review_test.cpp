#include "campaign_review.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>

#include "chapter_words.h"
#include "made_campaign.h"
#include "review_words.h"
#include "shift_jis.h"
#include "text_encoding.h"

// Readable failures: gtest finds these beside the types.
inline void PrintTo(const KeyMoment& moment, std::ostream* out) {
    *out << "{turn " << moment.turn << ", place " << moment.place << ", score " << moment.score
         << "}";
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

std::vector<std::uint16_t> TurnsOf(const std::vector<KeyMoment>& moments) {
    std::vector<std::uint16_t> turns;
    for (const KeyMoment& moment : moments) turns.push_back(moment.turn);
    return turns;
}

// The moment ranked first.
std::uint16_t FirstPlaced(const std::vector<KeyMoment>& moments) {
    for (const KeyMoment& moment : moments) {
        if (moment.place == 1) return moment.turn;
    }
    return 0;
}

CampaignReview Reviewed(const Campaign& campaign, std::optional<std::uint8_t> me = std::nullopt) {
    const TurnRecord record = campaign.image.Decoded();
    return ReviewCampaign(CampaignAnalysis(record), me);
}

struct ReviewCase {
    const char* name;
    Campaign campaign;
    std::vector<std::uint16_t> moments;  // their turns
};

TEST(CampaignReview, KeyMomentsOfSmallCampaigns) {
    const ReviewCase cases[] = {
        // +10 a season on a peak of 490: far below a key moment.
        {"a steady climb has no turning point",
         Shaped(
             40, [](std::uint16_t t) { return static_cast<std::uint16_t>(90 + 10 * t); }, Steady),
         {}},
        {"one sudden fall",
         Shaped(
             20, [](std::uint16_t t) { return t < 11 ? 1000 : 500; }, Steady),
         {11}},
        {"a rise, growth, then a collapse",
         Shaped(
             24,
             [](std::uint16_t t) -> std::uint16_t {
                 if (t < 6) return 100;
                 if (t < 16) return static_cast<std::uint16_t>(800 + 20 * (t - 5));
                 return 200;
             },
             Steady),
         {6, 16}},
        {"a rank that jumps",
         Shaped(
             8, [](std::uint16_t) { return 300; },
             [](std::uint16_t t) -> std::uint8_t { return t < 4 ? 20 : 10; }),
         {4}},
        {"ups and downs of a few percent",
         Shaped(
             7,
             [](std::uint16_t t) {
                 return static_cast<std::uint16_t>(t <= 4 ? 950 + 50 * t : 1350 - 50 * t);
             },
             Steady),
         {}},
        {"one recorded turn",
         Shaped(
             1, [](std::uint16_t) { return 50; }, Steady),
         {}},
        {"no recorded turn", Campaign(0), {}},
    };
    for (const ReviewCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(TurnsOf(Reviewed(test.campaign).moments), test.moments);
    }
}

// A change counts in the scale of all the campaign ever held: a doubling at 23万石 is a small
// thing beside +40万石 at 80万石, though it is the larger against the season before.
TEST(CampaignReview, ChangesWeighedAgainstTheWholeCampaign) {
    const Campaign campaign = Shaped(
        60,
        [](std::uint16_t t) -> std::uint16_t {
            if (t <= 10) return 23;
            if (t <= 40) return static_cast<std::uint16_t>(46 + (t - 10) * 25);
            return t < 45 ? 800 : 1200;
        },
        Steady);
    const std::vector<KeyMoment> moments = Reviewed(campaign).moments;
    EXPECT_EQ(FirstPlaced(moments), 45U);
    const std::vector<std::uint16_t> turns = TurnsOf(moments);
    EXPECT_EQ(std::count(turns.begin(), turns.end(), 11), 0);
}

// What a season did to the campaign's milestones counts beside its figures: rank 1 reached by
// one step on a steady climb is a key moment, and its sentence says so first.
TEST(CampaignReview, AMilestoneMakesAMoment) {
    const Campaign campaign = Shaped(
        40, [](std::uint16_t t) { return static_cast<std::uint16_t>(1000 + 10 * t); },
        [](std::uint16_t t) -> std::uint8_t { return t >= 30 ? 1 : 2; });
    const TurnRecord record = campaign.image.Decoded();
    const CampaignAnalysis analysis(record);
    const CampaignReview review = ReviewCampaign(analysis, std::nullopt);
    ASSERT_EQ(TurnsOf(review.moments), (std::vector<std::uint16_t>{30}));
    EXPECT_TRUE(KeyMomentWords(analysis, review, review.moments[0], std::nullopt)
                    .english.starts_with("summer 1558: rank 1 reached — kokudaka +10,000 koku"));
}

TEST(CampaignReview, OneProvinceIsNoTurningPointButManyAre) {
    Campaign campaign = Shaped(
                            12, [](std::uint16_t) { return 400; }, Steady)
                            .StateFrom(5, 17, 1);
    for (std::uint8_t province = 30; province < 42; ++province) campaign.StateFrom(9, province, 1);
    EXPECT_EQ(TurnsOf(Reviewed(campaign).moments), (std::vector<std::uint16_t>{9}));
    // The player is white: the twelve went from blue to yellow, none of them the player's.
    EXPECT_TRUE(Reviewed(campaign, White).moments.empty());
    // The player is yellow: the one province is the first won and held, a milestone.
    EXPECT_EQ(TurnsOf(Reviewed(campaign, Yellow).moments), (std::vector<std::uint16_t>{5, 9}));
}

TEST(CampaignReview, SpreadOverTheChaptersAtMostTwoAChapter) {
    // Rises and falls of growing size, six seasons apart, each held.
    Campaign campaign(80);
    std::uint16_t kokudaka = 2000;
    std::vector<std::pair<std::uint16_t, int>> swings;
    for (std::uint16_t when = 5, i = 0; when < 80; when += 6, ++i) {
        swings.push_back({when, (i % 2 ? -1 : 1) * (600 + 50 * i)});
    }
    for (std::uint16_t turn = 1; turn <= 80; ++turn) {
        for (const auto& [when, change] : swings) {
            if (when == turn) kokudaka = static_cast<std::uint16_t>(kokudaka + change);
        }
        campaign.Figure(turn, kokudaka, 5);
    }
    const CampaignReview review = Reviewed(campaign);
    ASSERT_FALSE(review.moments.empty());
    EXPECT_LE(review.moments.size(), MostKeyMoments);
    std::vector<unsigned> places;
    for (std::size_t i = 0; i < review.moments.size(); ++i) {
        const KeyMoment& moment = review.moments[i];
        places.push_back(moment.place);
        if (i > 0) {
            EXPECT_GT(moment.turn, review.moments[i - 1].turn + 2U);
        }
        std::size_t inChapter = 0;
        for (const KeyMoment& other : review.moments) {
            for (const Chapter& chapter : review.chapters) {
                const auto in = [&](std::uint16_t t) {
                    return t >= chapter.firstTurn && t <= chapter.lastTurn;
                };
                if (in(moment.turn) && in(other.turn)) ++inChapter;
            }
        }
        EXPECT_LE(inChapter, MostKeyMomentsAChapter);
    }
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], i + 1);
    // More than one chapter has its say.
    std::set<std::size_t> chapters;
    for (const KeyMoment& moment : review.moments) {
        for (std::size_t c = 0; c < review.chapters.size(); ++c) {
            if (moment.turn <= review.chapters[c].lastTurn) {
                chapters.insert(c);
                break;
            }
        }
    }
    EXPECT_GT(chapters.size(), 1U);
}

// A disaster that costs the capital and a third of the domain at the height of a campaign is
// its first key moment, told by what it cost first.
TEST(CampaignReview, TheDisasterThatCostTheCapital) {
    std::vector<unsigned> held(100);
    std::vector<std::uint8_t> order;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (p != CapitalProvince) order.push_back(p);
        if (order.size() == 35) order.push_back(CapitalProvince);
    }
    for (std::size_t t = 1; t <= 100; ++t) {
        held[t - 1] = t < 60 ? static_cast<unsigned>(1 + t * 50 / 59) : t < 70 ? 51 : 33;
    }
    const Campaign campaign = PlayedCampaign(held, White, order);
    const TurnRecord record = campaign.image.Decoded();
    const CampaignAnalysis analysis(record);
    const CampaignReview review = ReviewCampaign(analysis, White);
    ASSERT_EQ(FirstPlaced(review.moments), 70U);
    const KeyMoment& disaster =
        *std::find_if(review.moments.begin(), review.moments.end(),
                      [](const KeyMoment& moment) { return moment.turn == 70; });
    const std::string words = KeyMomentWords(analysis, review, disaster, White).english;
    EXPECT_TRUE(words.starts_with(
        "summer 1568: lost the capital, Yamashiro; the largest fall of a season — kokudaka "))
        << words;
    // The capital is named first among the provinces lost, never hidden among the rest.
    EXPECT_NE(words.find("lost Yamashiro, "), std::string::npos) << words;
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
        const CampaignReview review = ReviewCampaign(analysis, std::nullopt);
        const std::string words = KeyMomentWords(analysis, review, {7, 1, 0}, std::nullopt).english;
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
        const CampaignReview review = ReviewCampaign(analysis, std::nullopt);
        for (const KeyMoment& moment : review.moments) {
            const Words said = KeyMomentWords(analysis, review, moment, std::nullopt);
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
    EXPECT_EQ(KeyMomentWords(analysis, review, moment, std::nullopt).english,
              "winter 1552: best rank 6; the largest gain of a season — kokudaka +390,000 koku, "
              "rank 9 to 6 (up 3), Owari and Mino into yellow (held a year later)");
    EXPECT_EQ(KeyMomentWords(analysis, review, moment, Yellow).english,
              "winter 1552: best rank 6; the largest gain of a season — kokudaka +390,000 koku, "
              "rank 9 to 6 (up 3), gained Owari and Mino (held a year later)");
    EXPECT_EQ(KeyMomentWords(analysis, review, moment, Blue).english,
              "winter 1552: best rank 6; the largest gain of a season — kokudaka +390,000 koku, "
              "rank 9 to 6 (up 3), lost Owari and Mino, no longer held all of Tokaido, no longer "
              "held all of Tosando (held a year later)");
    EXPECT_EQ(KeyMomentWords(analysis, review, moment, Yellow).japanese,
              ShiftJis("1552年 冬: 最高の順位 6位、一季で最大の増加。石高 +39万石、順位 9→6 (↑3)、"
                       "尾張・美濃を得る（一年後も保つ）"));
    // The chapter before it: what it was at its start is no milestone of it.
    EXPECT_EQ(ChapterWords(review.chapters[0], false).english,
              "spring 1551 to autumn 1552: a plateau — kokudaka 120,000 to 120,000 koku, rank 9 "
              "to 9, 0 provinces changed colour");
    EXPECT_EQ(ChapterWords(review.chapters[1], true).english,
              "winter 1552 to winter 1553: a rise (best rank 6) — kokudaka 120,000 to 510,000 "
              "koku, rank 9 to 6, gained 0 provinces, lost 0");
    EXPECT_EQ(KeyMomentPlaceWords(1, 1, 1).english, "key moment 1 of 1, ranked 1");
}

TEST(ReviewWords, ProvinceListsAndWholeRegions) {
    const std::uint8_t five[] = {17, 18, 19, 20, 32};
    EXPECT_EQ(ProvinceListWords(five).english, "Owari, Mino, Ise, Kai and Iga");
    const std::uint8_t six[] = {17, 18, 19, 20, 32, 33};
    // The capital first, never among those left unnamed.
    EXPECT_EQ(ProvinceListWords(six).english, "Yamashiro, Owari, Mino, Ise and 2 more");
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
