/*
 * Turns a recorded campaign into a block of text by appending finished lines to one string.
 * FormatCampaignSummary makes a short-lived Summary, whose constructor analyses the record,
 * settles the player's colour and reviews the campaign with it; Format then calls one method per
 * section. Those methods share the analysis, the review, the optional colour and the output
 * buffer, so the order of the calls is the order on the page. MakeSummaryTexts has to prepare the
 * wording and the chart's steps first, and LogStep chooses the step that stands for each year.
 */
#include "campaign_summary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "campaign_analysis.h"
#include "campaign_review.h"
#include "catalogue.h"
#include "chapter_words.h"
#include "found_color.h"
#include "frontier.h"
#include "milestone_words.h"
#include "milestones.h"
#include "province_colors.h"
#include "regions.h"
#include "review_words.h"
#include "screen_control.h"
#include "turn_queries.h"
#include "wording.h"

namespace {

constexpr const char* BlockRamp[8] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
constexpr const char* AsciiRamp[8] = {"_", ".", ":", "-", "=", "+", "*", "#"};

// One step that cannot be encoded replaces the whole ramp, the steps already stored included: if
// the sixth fails, the first five blocks are overwritten too, so a chart does not mix blocks with
// ASCII.
void AddRamp(SummaryTexts& texts, const OutputCharset& charset) {
    for (std::size_t step = 0; step < 8; ++step) {
        std::optional<std::string> block = EncodeUnicodeText(BlockRamp[step], charset);
        if (!block) {
            std::copy(std::begin(AsciiRamp), std::end(AsciiRamp), texts.ramp.begin());
            return;
        }
        texts.ramp[step] = *std::move(block);
    }
}

// Keeps references to the record and the texts, so both must outlive it. Nothing clears out_: a
// second Format call on the same object would append every section again.
class Summary {
  public:
    Summary(const TurnRecord& record, const SummaryTexts& texts, std::optional<std::uint8_t> said)
        : record_(record),
          texts_(texts),
          analysis_(record),
          player_(ChoosePlayerColor(analysis_, said)),
          me_(player_.color),
          review_(ReviewCampaign(analysis_, me_)) {}

    std::string Format() {
        const std::uint16_t turns = CountRecordedTurns(record_);
        // The sections below read turn 1, dereference Turning() and take the maximum of a list of
        // years, so a history without turns has to end here.
        if (turns == 0) return Line(Say("summary.no_turn"));
        out_ += Line(SayCount("summary.recorded", turns,
                              {{"first", DateWords(1)}, {"last", DateWords(turns)}}));
        KokudakaLine(turns);
        RankLine(turns);
        ColorsLine(turns);
        YoursLine(turns);
        // FrontierLine dereferences me_ without a check of its own. YoursLine does check, and has
        // a sentence for an unknown colour, so it is called either way.
        if (me_) FrontierLine(turns);
        RegionLines(turns);
        MilestoneLines();
        ChapterLines();
        KeyMomentLines();
        ChartLine(turns);
        return out_;
    }

  private:
    unsigned Kokudaka(std::uint16_t turn) const {
        return KokudakaAt(record_, YearOfTurn(turn), SeasonOfTurn(turn));
    }
    unsigned Rank(std::uint16_t turn) const {
        return RankAt(record_, YearOfTurn(turn), SeasonOfTurn(turn));
    }
    // Only the kokudaka line's figures pass through ManKoku; the chart reads Kokudaka directly.
    unsigned ShownKokudaka(std::uint16_t turn) const {
        return static_cast<unsigned>(ManKoku(static_cast<int>(Kokudaka(turn))));
    }

    // Callers that indent an entry put its leading blanks into out_ themselves and pass the same
    // width here as `indent`.
    std::string Line(const Words& words, std::string_view indent = "") const {
        return texts_.writing.Line(words, indent);
    }

    // The figure at the first and last turns, and the best one with the turn it first came
    // (the analysis's, from the stored figures).
    Words FirstLastBest(MessageId id, std::uint16_t turns,
                        unsigned (Summary::*value)(std::uint16_t) const, std::uint16_t best,
                        std::string_view bestName) const {
        // `best` is a turn, not a figure: `value` is applied to it just as to turn 1 and to the
        // last turn. `bestName` has to match the placeholder in the message `id`, which is "peak"
        // for one caller and "best" for the other.
        return Say(id, {{"first", NumberWords((this->*value)(1))},
                        {"last", NumberWords((this->*value)(turns))},
                        {bestName, NumberWords((this->*value)(best))},
                        {"when", DateWords(best)}});
    }

    void KokudakaLine(std::uint16_t turns) {
        out_ += Line(FirstLastBest("summary.kokudaka", turns, &Summary::ShownKokudaka,
                                   analysis_.Turning()->peakKokudaka.turn, "peak"));
    }

    void RankLine(std::uint16_t turns) {
        out_ += Line(FirstLastBest("summary.rank", turns, &Summary::Rank,
                                   analysis_.Turning()->bestRank.turn, "best"));
    }

    // "青 2、黄 3、白 0" / "blue 2, yellow 3, white 0"
    static Words Counts(const ColorCounts& counts) {
        return Say("summary.colour_counts",
                   {{"blue", NumberWords(static_cast<unsigned>(counts.blue))},
                    {"yellow", NumberWords(static_cast<unsigned>(counts.yellow))},
                    {"white", NumberWords(static_cast<unsigned>(counts.white))}});
    }
    Words Counts(std::uint16_t turn) const {
        return Counts(
            CountColors(ShownProvinceColors(record_, YearOfTurn(turn), SeasonOfTurn(turn))));
    }

    void ColorsLine(std::uint16_t turns) {
        out_ += Line(Say("summary.provinces", {{"first", Counts(1)}, {"last", Counts(turns)}}));
    }

    // Needs a known colour, as does MineAt: me_ is dereferenced unchecked, so call them only after
    // testing it.
    int Mine(const ColorCounts& counts) const { return counts.Of(*me_); }
    Words MineAt(std::uint16_t turn) const {
        return NumberWords(static_cast<unsigned>(Mine(CountColors(analysis_.ColorsAt(turn)))));
    }

    // "自分の国（黄）: 最初 3、最後 42、最多 45（...）", the colour found where not said; where
    // no colour follows the kokudaka, that said.
    void YoursLine(std::uint16_t turns) {
        if (!me_) {
            out_ += Line(Say("summary.yours_unknown"));
            return;
        }
        // Starting from turn 1 covers a campaign of a single turn, and the strict comparison keeps
        // the earliest turn on a tie: counts of 3, 5, 5 give turn 2.
        std::uint16_t most = 1;
        for (std::uint16_t turn = 2; turn <= turns; ++turn) {
            if (Mine(CountColors(analysis_.ColorsAt(turn))) >
                Mine(CountColors(analysis_.ColorsAt(most)))) {
                most = turn;
            }
        }
        const bool found = player_.source == ColorSource::Found;
        out_ += Line(Say(found ? MessageId("summary.yours_found") : MessageId("summary.yours"),
                         {{"colour", ColorWords(*me_)},
                          {"first", MineAt(1)},
                          {"last", MineAt(turns)},
                          {"most", MineAt(most)},
                          {"when", DateWords(most)}}));
    }

    // How many of the player's provinces border another colour: at the first and last turns,
    // and the most, with when.
    void FrontierLine(std::uint16_t turns) {
        const auto at = [&](std::uint16_t turn) {
            return FrontierCount(analysis_.ColorsAt(turn), *me_);
        };
        // The same tie rule as in YoursLine: the first turn that reached the largest frontier is
        // the one dated.
        std::uint16_t most = 1;
        for (std::uint16_t turn = 2; turn <= turns; ++turn) {
            if (at(turn) > at(most)) most = turn;
        }
        out_ += Line(Say("summary.frontier", {{"first", NumberWords(at(1))},
                                              {"last", NumberWords(at(turns))},
                                              {"most", NumberWords(at(most))},
                                              {"when", DateWords(most)}}));
    }

    // A heading, then "  畿内: 青 2、黄 3、白 0" for each region at the last turn.
    void RegionLines(std::uint16_t turns) {
        out_ += Line(Say("summary.regions"));
        const ProvinceColors& colors = analysis_.ColorsAt(turns);
        for (Region region : Regions) {
            out_ += "  ";
            out_ +=
                Line(Say("summary.region", {{"region", RegionWords(region)},
                                            {"counts", Counts(CountRegionColors(colors, region))}}),
                     "  ");
        }
    }

    // The key moments, the one that changed the campaign most first.
    void KeyMomentLines() {
        out_ += Line(Say(review_.moments.empty() ? MessageId("summary.key_moments_none")
                                                 : MessageId("summary.key_moments")));
        // Sorted in a copy, because review_ is const and is still handed whole to KeyMomentWords
        // in its own order.
        std::vector<KeyMoment> ranked = review_.moments;
        std::sort(ranked.begin(), ranked.end(),
                  [](const KeyMoment& a, const KeyMoment& b) { return a.place < b.place; });
        for (const KeyMoment& moment : ranked) {
            out_ += "  ";
            AppendDecimal(out_, moment.place);
            out_ += ". ";
            // Two blanks, a one-digit place, the dot and a blank take five columns, which is the
            // width of the indent passed here.
            out_ += Line(KeyMomentWords(analysis_, review_, moment, me_), "     ");
        }
    }

    // The chapters in order.
    void ChapterLines() {
        out_ += Line(Say("summary.chapters"));
        for (const Chapter& chapter : review_.chapters) {
            out_ += "  ";
            out_ += Line(ChapterWords(chapter, me_.has_value()), "  ");
        }
    }

    // The milestones in the order of their seasons.
    void MilestoneLines() {
        out_ += Line(Say("summary.milestones"));
        for (const Milestone& milestone : review_.milestones) {
            out_ += "  ";
            out_ += Line(DatedMilestoneWords(milestone), "  ");
        }
    }

    // One step a year, for the year's highest kokudaka, on a logarithmic scale from the lowest
    // year's to the highest's: a campaign that grows sixty-fold still shows its first years'
    // rise. A year at nothing is the lowest step.
    void ChartLine(std::uint16_t turns) {
        std::vector<unsigned> yearly;
        for (std::uint16_t turn = 1; turn <= turns; ++turn) {
            // Season 0 opens a new year. The test for an empty list opens one for a campaign whose
            // first turn falls later in its year, where back() would otherwise have no element:
            // seasons 2, 3, 0 give two entries.
            if (SeasonOfTurn(turn) == 0 || yearly.empty()) yearly.push_back(0);
            yearly.back() = std::max(yearly.back(), Kokudaka(turn));
        }
        const unsigned highest = *std::max_element(yearly.begin(), yearly.end());
        // The steps are in the output's charset already: they come after the words.
        out_ += texts_.writing(Say("summary.by_year"));
        out_ += ": ";
        AppendDecimal(out_, YearOfTurn(1));
        out_ += ' ';
        // Starting from the highest leaves a valid bound when no year is above zero. Zeros are
        // passed over because LogStep divides by the lowest: yearly figures 0, 30, 10 give a
        // lowest of 10.
        unsigned lowest = highest;
        for (unsigned value : yearly) {
            if (value > 0) lowest = std::min(lowest, value);
        }
        // LogStep returns 0 to 7 for these bounds, so the index stays inside the eight steps.
        for (unsigned value : yearly) out_ += texts_.ramp[LogStep(value, lowest, highest)];
        out_ += ' ';
        AppendDecimal(out_, YearOfTurn(turns));
        out_ += '\n';
    }

    const TurnRecord& record_;
    const SummaryTexts& texts_;
    // The order of these members matters: they are initialised as declared, and player_ needs
    // analysis_, me_ needs player_, and review_ needs both analysis_ and me_.
    const CampaignAnalysis analysis_;
    const PlayerColor player_;
    const std::optional<std::uint8_t> me_;
    const CampaignReview review_;
    std::string out_;
};

}  // namespace

// A nonzero `value` must lie between `lowest` and `highest`, with `lowest` above zero; a smaller
// one would give a negative share, which cannot be converted to unsigned. Zero is tested first, so
// a campaign of nothing but zeros draws the lowest step, not the highest.
unsigned LogStep(unsigned value, unsigned lowest, unsigned highest) {
    if (value == 0) return 0;
    // With equal bounds the divisor below would be log(1), which is zero.
    if (highest <= lowest) return 7;
    // From 10 to 640, a value of 100 has the share log(10) / log(64), about 0.55, and 0.55 * 8
    // truncates to step 4; on a linear scale it would be step 1.
    const double share = std::log(static_cast<double>(value) / lowest) /
                         std::log(static_cast<double>(highest) / lowest);
    // The highest value has a share of 1 and would come to step 8, one past the end, hence the
    // cap.
    return std::min(7U, static_cast<unsigned>(share * 8));
}

SummaryTexts MakeSummaryTexts(const OutputCharset& charset, Language language) {
    SummaryTexts texts{MakeWriting(charset, language), {}};
    // Takes the charset from the finished writing, not the argument, since MakeWriting may have
    // settled on another; the steps and the words must share one encoding.
    AddRamp(texts, texts.writing.charset);
    return texts;
}

std::string FormatCampaignSummary(const TurnRecord& record, const SummaryTexts& texts,
                                  std::optional<std::uint8_t> me) {
    return Summary(record, texts, me).Format();
}
