/*
 * Cuts a campaign into chapters by fitting straight lines to its course, then gives each chapter
 * its figures, kind and main milestone. Running sums over the course price any run of turns, and a
 * dynamic program picks the cheapest set of cuts from those prices. The series and the cuts count
 * turns from 0, while the analysis and the finished chapters count them from 1. Chapters are built
 * from first to last because the kind of one can depend on the kind of the one before. A campaign
 * in which nothing moves skips the fitting.
 */
#include "chapters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "player_color.h"

namespace {

// With this weight one province moves the held series by 3/67, about 0.045, as much as a change of
// some 4.6% in kokudaka moves the logarithm.
constexpr double HeldWeight = 3.0;

// Sums over the turns of each series, so that the squared distance of any run of turns from
// its own best straight line comes in constant time.
class LineFits {
  public:
    // Each running sum starts with an extra 0, so turns first..last sum to s[last + 1] - s[first]
    // even when first is 0. Every series added must cover the same turns, since Cost reads them
    // all at the same indices.
    void Add(const std::vector<double>& series) {
        Sums sums;
        sums.y.push_back(0);
        sums.yy.push_back(0);
        sums.ty.push_back(0);
        for (std::size_t t = 0; t < series.size(); ++t) {
            sums.y.push_back(sums.y.back() + series[t]);
            sums.yy.push_back(sums.yy.back() + series[t] * series[t]);
            sums.ty.push_back(sums.ty.back() + static_cast<double>(t) * series[t]);
        }
        series_.push_back(std::move(sums));
    }

    // The squared distances of turns first..last (from 0) from their least-squares lines.
    double Cost(std::size_t first, std::size_t last) const {
        // One or two turns always lie on a line. Leaving here also avoids a division by zero
        // below, as spreadT is 0 for a single turn.
        const auto n = static_cast<double>(last - first + 1);
        if (n <= 2) return 0;
        const auto a = static_cast<double>(first), b = static_cast<double>(last);
        const double t = (a + b) * n / 2;
        // The squares of 0..b less those of 0..a-1: for turns 2..4 that is (180 - 6) / 6 = 29,
        // which is 4 + 9 + 16. In doubles a - 1 may be -1, and the second product is then 0.
        const double tt = (b * (b + 1) * (2 * b + 1) - (a - 1) * a * (2 * a - 1)) / 6;
        const double spreadT = tt - t * t / n;
        double cost = 0;
        for (const Sums& s : series_) {
            const double y = s.y[last + 1] - s.y[first];
            const double yy = s.yy[last + 1] - s.yy[first];
            const double ty = s.ty[last + 1] - s.ty[first];
            const double spreadY = yy - y * y / n;
            const double together = ty - t * y / n;
            // What the line leaves unexplained: the values 0, 0, 3 on turns 0..2 have spreadY 6,
            // together 3 and spreadT 2, so they cost 6 - 9 / 2 = 1.5. Rounding can take a perfect
            // fit slightly below 0, hence the max.
            cost += std::max(0.0, spreadY - together * together / spreadT);
        }
        return cost;
    }

  private:
    struct Sums {
        std::vector<double> y, yy, ty;
    };
    std::vector<Sums> series_;
};

// Index t of a series holds turn t + 1. A kokudaka of 0 is raised to 1, since the logarithm of 0
// is minus infinity and would spoil every sum after it.
LineFits CourseOf(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    std::vector<double> kokudaka, held;
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        kokudaka.push_back(std::log(std::max(1.0, double(analysis.KokudakaAt(turn)))));
        if (me) {
            const int count = CountColors(analysis.ColorsAt(turn)).Of(*me);
            held.push_back(HeldWeight * count / ProvinceCount);
        }
    }
    LineFits fits;
    fits.Add(kokudaka);
    if (me) fits.Add(held);
    return fits;
}

// Looks at kokudaka and province changes only; a campaign where just the rank moves counts as
// unchanged. Turn 1 is the reference, so the search starts at turn 2.
bool Changes(const CampaignAnalysis& analysis) {
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        if (analysis.KokudakaAt(turn) != analysis.KokudakaAt(1)) return true;
        if (!analysis.ChangesAt(turn).empty()) return true;
    }
    return false;
}

// The turns (from 0) where each chapter begins, the first 0.
std::vector<std::size_t> Cuts(const LineFits& fits, std::size_t turns, std::size_t fewest,
                              std::size_t most, std::size_t longest) {
    constexpr double None = std::numeric_limits<double>::infinity();
    // best[k][j]: the least cost of turns 0..j-1 in k chapters; from[k][j] where the last began.
    // Every run's cost is worked out once and tried for every count of chapters: those ending
    // before it are all known by then.
    std::vector<std::vector<double>> best(most + 1, std::vector<double>(turns + 1, None));
    std::vector<std::vector<std::size_t>> from(most + 1, std::vector<std::size_t>(turns + 1, 0));
    best[0][0] = 0;
    for (std::size_t end = 1; end <= turns; ++end) {
        // The chapter tried is turns start..end-1, so it has end - start turns: with longest 12
        // and end 20, start runs from 8. The comparison keeps the unsigned subtraction from
        // wrapping.
        for (std::size_t start = end > longest ? end - longest : 0; start < end; ++start) {
            // Each chapter's line fits the turn before it too, so that a sudden change is a
            // chapter of its own rather than a step hidden at a cut.
            const double run = fits.Cost(start > 0 ? start - 1 : 0, end - 1);
            for (std::size_t k = 1; k <= most; ++k) {
                if (best[k - 1][start] == None) continue;
                const double cost = best[k - 1][start] + run;
                // On a tie the earlier start stays, which makes the last chapter the longer one.
                if (cost < best[k][end]) {
                    best[k][end] = cost;
                    from[k][end] = start;
                }
            }
        }
    }
    std::size_t chosen = 0;
    double least = None;
    // Another chapter has to lower the summed cost by more than ChapterPenalty to be chosen; on a
    // tie the smaller count wins.
    for (std::size_t k = fewest; k <= most; ++k) {
        if (best[k][turns] == None) continue;
        const double total = best[k][turns] + ChapterPenalty * static_cast<double>(k);
        if (total < least) {
            least = total;
            chosen = k;
        }
    }
    // Walks back from the end of the campaign: with two chapters over 20 turns, from[2][20] = 12
    // and then from[1][12] = 0 give the cuts 0 and 12. The first cut is 0 because zero chapters
    // can only end at turn 0.
    std::vector<std::size_t> cuts(chosen);
    std::size_t end = turns;
    for (std::size_t k = chosen; k > 0; --k) {
        cuts[k - 1] = from[k][end];
        end = cuts[k - 1];
    }
    return cuts;
}

// From 400, an end of 450 is a rise, 350 a fall and 420 a plateau. The strict comparisons matter
// when both figures are 0, which would otherwise pass as rise and fall at once. The one-season
// kinds are tested first, so a sudden rise after a fall is a Windfall, not a Recovery. Only the
// chapter directly before counts: fall, plateau, rise ends in a Rise.
ChapterKind KindOf(const Chapter& chapter, const std::vector<Chapter>& before) {
    const double from = chapter.fromKokudaka, to = chapter.toKokudaka;
    const bool rose = to >= from * 1.1 && to > from;
    const bool fell = to <= from * 0.9 && to < from;
    const bool oneSeason = chapter.firstTurn == chapter.lastTurn && chapter.firstTurn > 1;
    if (oneSeason && rose) return ChapterKind::Windfall;
    if (oneSeason && fell) return ChapterKind::Disaster;
    if (fell) return ChapterKind::Fall;
    if (!rose) return ChapterKind::Plateau;
    const bool afterFall = !before.empty() && (before.back().kind == ChapterKind::Fall ||
                                               before.back().kind == ChapterKind::Disaster);
    return afterFall ? ChapterKind::Recovery : ChapterKind::Rise;
}

// The heaviest milestone within the chapter wins, and on equal weight the one listed first. One of
// weight 0 is never chosen, so the result may be empty.
std::optional<Milestone> MainMilestone(const Chapter& chapter,
                                       const std::vector<Milestone>& milestones) {
    std::optional<Milestone> main;
    for (const Milestone& milestone : milestones) {
        // Where the campaign stood at its first turn is none of its doing.
        if (milestone.turn == 1) continue;
        if (milestone.turn < chapter.firstTurn || milestone.turn > chapter.lastTurn) continue;
        const unsigned weight = MilestoneWeight(milestone);
        if (weight > 0 && (!main || weight > MilestoneWeight(*main))) main = milestone;
    }
    return main;
}

// For turns 5..8 the starting figures are those of turn 4, and the changes counted are those of
// turns 5, 6, 7 and 8. The caller still has to set the kind and the milestone.
Chapter MakeChapter(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me,
                    std::uint16_t first, std::uint16_t last) {
    const auto start = static_cast<std::uint16_t>(first > 1 ? first - 1 : 1);
    Chapter chapter{first,
                    last,
                    ChapterKind::Plateau,
                    analysis.KokudakaAt(start),
                    analysis.KokudakaAt(last),
                    analysis.RankAt(start),
                    analysis.RankAt(last)};
    // Turn 1 has no turn before it to differ from, so the first chapter counts its changes from
    // turn 2.
    for (std::uint16_t turn = std::max<std::uint16_t>(first, 2); turn <= last; ++turn) {
        const std::span<const ProvinceChange> changes = analysis.ChangesAt(turn);
        chapter.changed += static_cast<unsigned>(changes.size());
        if (!me) continue;
        const GainsAndLosses split = SplitForPlayer(changes, *me);
        chapter.gained += static_cast<unsigned>(split.gained.size());
        chapter.lost += static_cast<unsigned>(split.lost.size());
    }
    if (me) {
        chapter.fromHeld = static_cast<unsigned>(CountColors(analysis.ColorsAt(start)).Of(*me));
        chapter.toHeld = static_cast<unsigned>(CountColors(analysis.ColorsAt(last)).Of(*me));
    }
    return chapter;
}

}  // namespace

std::vector<Chapter> FindChapters(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me,
                                  const std::vector<Milestone>& milestones) {
    const std::uint16_t turns = analysis.RecordedTurns();
    std::vector<Chapter> chapters;
    if (turns == 0) return chapters;
    std::vector<std::size_t> cuts{0};
    if (Changes(analysis)) {
        const bool shortHistory = turns < ShortHistoryTurns;
        const std::size_t fewest = shortHistory ? 1 : 2;
        const std::size_t most = std::min<std::size_t>(shortHistory ? 2 : MostChapters, turns);
        // Two chapters of this length always cover the history, so a cut exists even at the fewest
        // count: 100 turns allow 60 each.
        const std::size_t longest = shortHistory ? turns : std::max<std::size_t>(1, turns * 3 / 5);
        cuts = Cuts(CourseOf(analysis, me), turns, fewest, most, longest);
    }
    // A cut is the 0-based start of a chapter, which equals the 1-based last turn of the chapter
    // before: cuts 0 and 12 over 20 turns give 1..12 and 13..20.
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const auto first = static_cast<std::uint16_t>(cuts[i] + 1);
        const auto last = static_cast<std::uint16_t>(i + 1 < cuts.size() ? cuts[i + 1] : turns);
        Chapter chapter = MakeChapter(analysis, me, first, last);
        // Has to run before the push_back, so that the last entry of chapters is the chapter
        // before this one, with its kind already set.
        chapter.kind = KindOf(chapter, chapters);
        chapter.milestone = MainMilestone(chapter, milestones);
        chapters.push_back(chapter);
    }
    return chapters;
}
