/*
 * Builds the review's sentences from the bottom up: names, colours and figures become Words, which
 * are passed as arguments into larger message templates through Say or strung together by
 * JoinFacts. Empty English text is the sign that a piece has nothing to say, and both JoinFacts
 * and the choice of sentence template depend on it. Nothing is kept between calls. Where `me` is
 * given, changes are told from that player's side; otherwise they are told by colour.
 */
#include "review_words.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "milestone_words.h"
#include "player_color.h"
#include "screen_control.h"

namespace {

// Indexed by the value of Region, so the order must follow that enum. Two swapped entries would
// still compile and give regions each other's names.
constexpr MessageId RegionNames[RegionCount] = {
    "region.kinai",    "region.tokaido",  "region.tosando",  "region.hokurikudo",
    "region.san_indo", "region.san_yodo", "region.nankaido", "region.saikaido",
};

// Each turning point's words, in TurningKind's order, and how its value is worded.
struct TurningName {
    MessageId words;
    // Words the point's bare number, which is an amount, a signed change or a plain count
    // according to the kind.
    Words (*value)(int);
};
// Gives NumberWords the exact signature the table's function pointer needs.
Words CountWords(int value) {
    return NumberWords(value);
}
// TurningPointWords indexes this by TurningKind with no bounds check, so a kind added to the enum
// needs its entry here at the same place.
constexpr TurningName TurningNames[] = {
    {"turning.peak_kokudaka", KokudakaWords},      {"turning.best_rank", CountWords},
    {"turning.largest_rise", KokudakaChangeWords}, {"turning.largest_fall", KokudakaChangeWords},
    {"turning.most_changes", CountWords},
};

// Both sides are widened before the subtraction: 300 - 340 in unsigned would wrap to a huge number
// instead of giving -40.
long long Difference(unsigned to, unsigned from) {
    return static_cast<long long>(to) - static_cast<long long>(from);
}

// Whether the moment's change of kokudaka still stood a year later.
Words Reasons(const CampaignAnalysis& analysis, std::uint16_t turn) {
    Words reasons;
    const auto add = [&](MessageId reason) { JoinFacts(reasons, Say(reason)); };
    // The change is measured against the season before, so turn must be at least 1; for 0 the cast
    // would give 65535.
    const auto before = static_cast<std::uint16_t>(turn - 1);
    const long long change = Difference(analysis.KokudakaAt(turn), analysis.KokudakaAt(before));
    // Past this line the change is a rise or a fall, so every later test of change > 0 can take
    // the other case as a fall.
    if (change == 0) return reasons;
    // Nothing follows the last turn to say whether it held.
    const std::uint16_t last = analysis.RecordedTurns();
    if (turn == last) return reasons;
    // Judged on the seasons recorded: undone when one within the year after it stood where the
    // season before it did, or beyond.
    const unsigned start = analysis.KokudakaAt(before);
    // This may lie beyond the last recorded turn. The loop stops at whichever comes first, and the
    // branch after it tells the two cases apart.
    const auto yearOn = static_cast<std::uint16_t>(turn + SeasonsAYear);
    bool undone = false;
    for (std::uint16_t later = turn + 1; later <= std::min(yearOn, last); ++later) {
        const unsigned then = analysis.KokudakaAt(later);
        // For a rise from 300 to 340, a later season at 300 or less undoes it and one at 301 does
        // not. For a fall from 340 to 300, a later 340 or more undoes it. Once set, the flag
        // stays, even if the figure moves back again.
        undone = undone || (change > 0 ? then <= start : then >= start);
    }
    // Tested before the end of the record: a change already seen to be undone is reported so even
    // when less than a full year follows it.
    if (undone) {
        add(change > 0 ? MessageId("reason.lost_within_a_year")
                       : MessageId("reason.won_back_within_a_year"));
    } else if (yearOn > last) {
        add("reason.record_ends");
    } else if (HeldShare(analysis, turn) >= 750) {
        // Reached only with a full year on record and the change not undone. A share below 750
        // adds nothing, and the caller then picks a sentence without reasons.
        add(change > 0 ? MessageId("reason.held_a_year_later") : MessageId("reason.not_won_back"));
    }
    return reasons;
}

// What changed at `turn`: the kokudaka, the rank, the provinces, the regions; with `first`,
// the first of them alone.
Words MomentFacts(const CampaignAnalysis& analysis, std::uint16_t turn,
                  std::optional<std::uint8_t> me, bool first = false) {
    // As in Reasons, turn must be at least 1.
    const auto before = static_cast<std::uint16_t>(turn - 1);
    Words facts;
    const long long difference = Difference(analysis.KokudakaAt(turn), analysis.KokudakaAt(before));
    if (difference != 0) {
        facts = Say("facts.kokudaka_change",
                    {{"change", KokudakaChangeWords(static_cast<int>(difference))}});
    }
    // With `first`, the order of the blocks is the order of preference: kokudaka, rank, provinces,
    // regions. Each check returns as soon as one has spoken, so a season with the same kokudaka
    // but a new rank gives the rank alone.
    if (first && !facts.english.empty()) return facts;
    if (analysis.RankAt(turn) != analysis.RankAt(before)) {
        JoinFacts(facts, RankChangeWords(analysis.RankAt(before), analysis.RankAt(turn)));
    }
    if (first && !facts.english.empty()) return facts;
    JoinFacts(facts, ProvinceMovesWords(analysis.ChangesAt(turn), me));
    if (first && !facts.english.empty()) return facts;
    JoinFacts(facts, RegionMovesWords(analysis.ColorsAt(before), analysis.ColorsAt(turn), me));
    return facts;
}

// The milestones reached at `turn`, the most telling first, as a key moment names them.
Words MomentLead(const CampaignReview& review, std::uint16_t turn) {
    Words lead;
    const std::vector<Milestone> reached = MilestonesLed(review, turn);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const Words item = MilestoneLeadWords(reached[i]);
        // The list grows by nesting: each round puts the list so far into the template's first
        // slot and the new item into its second. The first item stands bare, so a single milestone
        // gets no separator.
        lead = i == 0 ? item : Say("list.items", {{"list", lead}, {"item", item}});
    }
    return lead;
}

// Sets the order of the colours in both the comparison's summary and its lines of moves.
constexpr std::array<std::uint8_t, 3> ColorOrder = {Blue, Yellow, White};

// "青 30→31（+1）" / "blue 30→31 (+1)".
Words ColorCountWords(std::uint8_t color, int from, int to) {
    return Say("count.colour_change", {{"colour", ColorWords(color)},
                                       {"from", NumberWords(static_cast<unsigned>(from))},
                                       {"to", NumberWords(static_cast<unsigned>(to))},
                                       {"change", Same(SignedCount(to - from))}});
}

// "黄になった 2: 尾張、美濃" / "into yellow, 2: Owari, Mino".
Words MoveWords(std::uint8_t color, bool into, const std::vector<std::uint8_t>& provinces) {
    Words names;
    // Names every province, unlike ProvinceListWords, which cuts a long list short.
    for (const std::uint8_t province : provinces) JoinFacts(names, ProvinceWords(province));
    return Say(
        into ? MessageId("moves.into_colour_listed") : MessageId("moves.out_of_colour_listed"),
        {{"colour", ColorWords(color)},
         {"n", NumberWords(provinces.size())},
         {"provinces", names}});
}

}  // namespace

// Only the English is tested for emptiness, so a part must have both languages or neither: one
// with Japanese alone would be dropped. The first part is taken over without a separator, which
// lets callers start from an empty Words and join facts without counting them.
void JoinFacts(Words& words, const Words& part) {
    if (part.english.empty()) return;
    if (words.english.empty()) {
        words = part;
        return;
    }
    const Words comma = Say("list.comma");
    words.japanese += comma.japanese + part.japanese;
    words.english += comma.english + part.english;
}

Words RegionWords(Region region) {
    return Say(RegionNames[static_cast<std::size_t>(region)]);
}

Words ProvinceListWords(std::span<const std::uint8_t> listed) {
    constexpr std::size_t MostNamed = 4;
    // The capital first: a long list must never hide it among the ones left unnamed.
    std::vector<std::uint8_t> provinces(listed.begin(), listed.end());
    // The stable form moves the capital to the front and keeps the others in the order they came.
    // It works on a copy because the span is read-only.
    std::stable_partition(provinces.begin(), provinces.end(),
                          [](std::uint8_t province) { return province == CapitalProvince; });
    // A list is cut only when at least two names would be left out: five provinces are all named,
    // while six give four names and "2 more".
    const std::size_t named = provinces.size() > MostNamed + 1 ? MostNamed : provinces.size();
    // Guards provinces[0] below. The empty result is one that JoinFacts skips.
    if (named == 0) return {};
    Words words = ProvinceWords(provinces[0]);
    for (std::size_t i = 1; i < named; ++i) {
        // The closing form, as in "Owari and Mino", is used only when the list is complete. In a
        // cut list each name takes the plain form, because the "more" template ends it.
        const bool last = i + 1 == named && named == provinces.size();
        words = Say(last ? MessageId("list.names_last") : MessageId("list.names"),
                    {{"list", words}, {"name", ProvinceWords(provinces[i])}});
    }
    if (named == provinces.size()) return words;
    return Say("list.names_more", {{"list", words}, {"n", NumberWords(provinces.size() - named)}});
}

Words ChangeWords(const ProvinceChange& change, std::optional<std::uint8_t> me) {
    const Words words = Say("change.colours", {{"province", ProvinceWords(change.province)},
                                               {"from", ColorWords(change.from)},
                                               {"to", ColorWords(change.to)}});
    // Without a player, or for a change between the two other colours, the neutral wording stands.
    if (!me || (change.to != *me && change.from != *me)) return words;
    // One side is known to be the player's colour here, so whatever was not gained was lost.
    return Say(change.to == *me ? MessageId("change.gained") : MessageId("change.lost"),
               {{"change", words}});
}

Words ProvinceMovesWords(std::span<const ProvinceChange> changes, std::optional<std::uint8_t> me) {
    Words words;
    // Only moves into or out of the player's colour are told here. When all the changes are
    // between the two other colours, the result is empty although `changes` is not.
    if (me) {
        const GainsAndLosses split = SplitForPlayer(changes, *me);
        if (!split.gained.empty()) {
            JoinFacts(words, Say("moves.gained", {{"provinces", ProvinceListWords(split.gained)}}));
        }
        if (!split.lost.empty()) {
            JoinFacts(words, Say("moves.lost", {{"provinces", ProvinceListWords(split.lost)}}));
        }
        return words;
    }
    // One pass for each colour groups the provinces by where they went; the colour each one left
    // is not told.
    for (std::uint8_t color : {Blue, Yellow, White}) {
        std::vector<std::uint8_t> reached;
        for (const ProvinceChange& change : changes) {
            if (change.to == color) reached.push_back(change.province);
        }
        if (!reached.empty()) {
            JoinFacts(words, Say("moves.into_colour", {{"provinces", ProvinceListWords(reached)},
                                                       {"colour", ColorWords(color)}}));
        }
    }
    return words;
}

Words RegionMovesWords(const ProvinceColors& before, const ProvinceColors& after,
                       std::optional<std::uint8_t> me) {
    Words words;
    for (Region region : Regions) {
        const std::optional<std::uint8_t> was = WholeRegionColor(before, region);
        const std::optional<std::uint8_t> is = WholeRegionColor(after, region);
        const Words name = RegionWords(region);
        // True when the region is now of one colour and was mixed or of another colour before. A
        // region that stayed whole in the same colour is not news.
        if (is && is != was) {
            if (!me) {
                JoinFacts(words, Say("region.whole_into_colour",
                                     {{"region", name}, {"colour", ColorWords(*is)}}));
            } else if (*is == *me) {
                JoinFacts(words, Say("region.won_whole", {{"region", name}}));
            }
        }
        // The test of `me` is needed because these are optionals: without a player, a region that
        // was mixed has `was` equal to `me`, both empty, and would be reported as no longer held
        // just when it became whole. A region that went whole from the player to another colour
        // gets this line alone.
        if (me && was == me && is != me) {
            JoinFacts(words, Say("region.no_longer_whole", {{"region", name}}));
        }
    }
    return words;
}

Words KeyMomentWords(const CampaignAnalysis& analysis, const CampaignReview& review,
                     const KeyMoment& moment, std::optional<std::uint8_t> me) {
    const std::uint16_t turn = moment.turn;
    const Words facts = MomentFacts(analysis, turn, me);
    const Words reasons = Reasons(analysis, turn);
    const Words lead = MomentLead(review, turn);
    const Words date = DateWords(turn);
    // The four templates cover a lead and reasons each being there or not, so that no sentence is
    // built around an empty slot.
    if (lead.english.empty()) {
        if (reasons.english.empty()) {
            return Say("moment.sentence", {{"date", date}, {"facts", facts}});
        }
        return Say("moment.sentence_with_reasons",
                   {{"date", date}, {"facts", facts}, {"reasons", reasons}});
    }
    if (reasons.english.empty()) {
        return Say("moment.sentence_led", {{"date", date}, {"lead", lead}, {"facts", facts}});
    }
    return Say("moment.sentence_led_with_reasons",
               {{"date", date}, {"lead", lead}, {"facts", facts}, {"reasons", reasons}});
}

Words KeyMomentHeadlineWords(const CampaignAnalysis& analysis, const CampaignReview& review,
                             const KeyMoment& moment, std::optional<std::uint8_t> me) {
    Words lead = MomentLead(review, moment.turn);
    // Only a season without milestones falls back on its figures, and then on the first of them
    // alone. Either text goes into the slot named facts below.
    if (lead.english.empty()) lead = MomentFacts(analysis, moment.turn, me, true);
    return Say("moment.sentence", {{"date", DateWords(moment.turn)}, {"facts", lead}});
}

// The index is worded as given, with nothing added, so the caller must count from 1 to get "2 of
// 5" for the second moment.
Words KeyMomentPlaceWords(std::size_t index, std::size_t count, unsigned place) {
    return Say("moment.place", {{"index", NumberWords(index)},
                                {"count", NumberWords(count)},
                                {"place", NumberWords(place)}});
}

Words GainedLostWords(std::size_t gained, std::size_t lost) {
    return Say("yours.gained_lost", {{"gained", NumberWords(gained)}, {"lost", NumberWords(lost)}});
}

Words TurningPointWords(TurningKind kind, const TurningPoint& point) {
    // The entry supplies both the sentence and the function that words its value, so the same int
    // comes out as koku for a peak and as a plain number for a rank.
    const TurningName& name = TurningNames[static_cast<std::size_t>(kind)];
    return Say(name.words, {{"value", name.value(point.value)}, {"date", DateWords(point.turn)}});
}

Words NoKeyMomentWords() {
    return Say("moment.none");
}

Words ComparisonSummaryWords(const TurnComparison& comparison) {
    // The figures are held in thousands: 3005 is worded as 3,005,000 koku. The cast is there
    // because they are stored unsigned.
    const auto kokudaka = [](unsigned thousands) {
        return KokudakaWords(static_cast<int>(thousands));
    };
    Words words =
        Say("compare.summary",
            {{"from", DateWords(comparison.fromTurn)},
             {"to", DateWords(comparison.toTurn)},
             {"from_kokudaka", kokudaka(comparison.fromKokudaka)},
             {"to_kokudaka", kokudaka(comparison.toKokudaka)},
             {"change", KokudakaChangeBetweenWords(static_cast<int>(comparison.fromKokudaka),
                                                   static_cast<int>(comparison.toKokudaka))},
             {"rank", RankChangeWords(comparison.fromRank, comparison.toRank)}});
    // All three colours are listed, even one whose count did not change.
    for (const std::uint8_t color : ColorOrder) {
        JoinFacts(words, ColorCountWords(color, comparison.fromCounts.Of(color),
                                         comparison.toCounts.Of(color)));
    }
    return words;
}

std::vector<Words> ComparisonMovesWords(const TurnComparison& comparison) {
    std::vector<Words> moves;
    for (const std::uint8_t color : ColorOrder) {
        // Each change is seen from both ends: Owari going from white to yellow is in `into` for
        // yellow and in `out` for white, so it is named in two lines.
        std::vector<std::uint8_t> into, out;
        for (const ProvinceChange& change : comparison.changed) {
            if (change.to == color) into.push_back(change.province);
            if (change.from == color) out.push_back(change.province);
        }
        // Within a colour the arrivals come before the departures, and an empty list gives no
        // line. Three colours make six lines at most, and two turns with no province changed make
        // none.
        if (!into.empty()) moves.push_back(MoveWords(color, true, into));
        if (!out.empty()) moves.push_back(MoveWords(color, false, out));
    }
    return moves;
}
