#include "chronicle.h"

#include <string>

#include "campaign_review.h"
#include "catalogue.h"
#include "player_color.h"
#include "review_words.h"
#include "screen_control.h"

namespace {

void Append(Words& words, const Words& more) {
    words.japanese += more.japanese;
    words.english += more.english;
}

// "石高 10万石、順位 21、青 40国・…" / "kokudaka 100,000 koku, rank 21, 40 provinces blue, ...",
// with the player's count.
Words StandingWords(const CampaignAnalysis& analysis, std::uint16_t turn,
                    std::optional<std::uint8_t> me) {
    const ColorCounts counts = CountColors(analysis.ColorsAt(turn));
    const Words kokudaka = KokudakaWords(static_cast<int>(analysis.KokudakaAt(turn)));
    const Words rank = NumberWords(analysis.RankAt(turn));
    if (!me) {
        return Say("chronicle.standing",
                   {{"kokudaka", kokudaka}, {"rank", rank}, {"colours", ColorCountsWords(counts)}});
    }
    return Say("chronicle.standing_yours",
               {{"kokudaka", kokudaka},
                {"rank", rank},
                {"colours", ColorCountsWords(counts)},
                {"yours", NumberWords(static_cast<unsigned>(counts.Of(*me)))}});
}

void Paragraph(Words& text, const Words& paragraph) {
    Append(text, paragraph);
    Append(text, Same("\n\n"));
}

Words Opening(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    return Say("chronicle.began",
               {{"date", DateWords(1)}, {"standing", StandingWords(analysis, 1, me)}});
}

Words Ending(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    const std::uint16_t last = analysis.RecordedTurns();
    return Say("chronicle.ended",
               {{"date", DateWords(last)}, {"standing", StandingWords(analysis, last, me)}});
}

// What the period won and lost, from its first turn to its last, and the regions that became
// one colour in it.
Words PeriodBody(const CampaignAnalysis& analysis, const Period& period,
                 std::optional<std::uint8_t> me) {
    Words words;
    const ProvinceColors& first = analysis.ColorsAt(period.firstTurn);
    const ProvinceColors& last = analysis.ColorsAt(period.lastTurn);
    if (me) {
        const TurnComparison comparison = analysis.Compare(period.firstTurn, period.lastTurn);
        const GainsAndLosses split = SplitForPlayer(comparison.changed, *me);
        words = SayCount("chronicle.period_gains", split.gained.size(),
                         {{"lost", NumberWords(split.lost.size())}});
    } else {
        words = Say("chronicle.at_its_end", {{"colours", ColorCountsWords(CountColors(last))}});
    }
    const Words regions = RegionMovesWords(first, last, me);
    if (!regions.english.empty()) {
        Append(words, Same(" "));
        Append(words, Say("chronicle.regions", {{"regions", regions}}));
    }
    return words;
}

Words KeyMomentLine(const CampaignAnalysis& analysis, const KeyMoment& moment,
                    std::optional<std::uint8_t> me) {
    return Say("chronicle.key_moment", {{"place", NumberWords(moment.place)},
                                        {"moment", KeyMomentWords(analysis, moment, me)}});
}

}  // namespace

Words ColorCountsWords(const ColorCounts& counts) {
    return SayCount("chronicle.colour_counts", static_cast<unsigned>(counts.blue),
                    {{"yellow", NumberWords(static_cast<unsigned>(counts.yellow))},
                     {"white", NumberWords(static_cast<unsigned>(counts.white))}});
}

Words ChronicleWords(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    Words text;
    if (analysis.RecordedTurns() == 0) {
        Paragraph(text, Say("chronicle.no_turn"));
        return text;
    }
    const CampaignReview review = ReviewCampaign(analysis, me);
    Paragraph(text, Opening(analysis, me));
    if (review.moments.empty()) Paragraph(text, Say("chronicle.no_key_moment"));
    for (const Period& period : review.periods) {
        Words heading = Same("## ");
        Append(heading, PeriodWords(analysis, period));
        Paragraph(text, heading);
        for (const KeyMoment& moment : review.moments) {
            if (moment.turn == period.firstTurn)
                Paragraph(text, KeyMomentLine(analysis, moment, me));
        }
        Paragraph(text, PeriodBody(analysis, period, me));
    }
    Paragraph(text, Ending(analysis, me));
    return text;
}
