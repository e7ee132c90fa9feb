/*
 * Finds a campaign's milestones from its analysis. FindMilestones gathers those of the figures
 * first, adds those of the provinces if the player's colour is known, and sorts them by turn. Both
 * gatherers append to the same vector, and FigureMilestones must start from an empty one in
 * effect, because it looks at the last entry to avoid saying the best rank twice. MilestoneWeight
 * and IsRecordMilestone then class single milestones.
 */
#include "milestones.h"

#include <algorithm>
#include <array>

namespace {

// Thresholds of `kind` passed in one season are one milestone, the furthest: rank 1 reached at
// once says nothing more with ranks 10 and 3 beside it. `found` holds them nearest first.
void DropPassedAtOnce(std::vector<Milestone>& found, MilestoneKind kind) {
    // Compares neighbours only, so those of one kind must stand together. After an erase `i`
    // stays, to meet the next one: ranks 10, 3 and 1 all reached in turn 7 leave only rank 1.
    for (std::size_t i = 0; i + 1 < found.size();) {
        const bool alike = found[i].kind == kind && found[i + 1].kind == kind &&
                           found[i].turn == found[i + 1].turn;
        if (alike) {
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The figures' milestones: thresholds first reached, records, the end.
void FigureMilestones(const CampaignAnalysis& analysis, std::vector<Milestone>& found) {
    const std::uint16_t turns = analysis.RecordedTurns();
    // Needs at least one recorded turn; FindMilestones returns before this for an empty record.
    const TurningPoints points = *analysis.Turning();
    bool first = false;
    // From the easiest to the hardest, the order DropPassedAtOnce relies on to keep the furthest.
    for (const unsigned rank : {10U, 3U, 1U}) {
        for (std::uint16_t turn = 1; turn <= turns; ++turn) {
            // A rank of 0 is no rank, and must not pass for one better than 1.
            if (analysis.RankAt(turn) == 0 || analysis.RankAt(turn) > rank) continue;
            found.push_back({MilestoneKind::RankReached, turn, static_cast<int>(rank)});
            first = rank == 1;
            break;
        }
    }
    // Must come before the test of the best rank, which reads the last threshold left. If rank 3
    // was reached in turn 9 and is the best, nothing is added; a rank 2 in turn 12 is added as the
    // best.
    DropPassedAtOnce(found, MilestoneKind::RankReached);
    // The best rank where rank 1 never was, unless a threshold reached says it already.
    const bool said = !found.empty() && found.back().kind == MilestoneKind::RankReached &&
                      found.back().turn == points.bestRank.turn &&
                      found.back().value == points.bestRank.value;
    if (!first && !said) {
        found.push_back({MilestoneKind::BestRank, points.bestRank.turn, points.bestRank.value});
    }
    for (const unsigned man : {100U, 500U, 1000U}) {
        for (std::uint16_t turn = 1; turn <= turns; ++turn) {
            // The record counts in thousands of koku, so 100 man is 1000 here.
            if (analysis.KokudakaAt(turn) < man * 10) continue;
            found.push_back({MilestoneKind::KokudakaReached, turn, static_cast<int>(man)});
            break;
        }
    }
    DropPassedAtOnce(found, MilestoneKind::KokudakaReached);
    found.push_back({MilestoneKind::Peak, points.peakKokudaka.turn, points.peakKokudaka.value});
    if (points.largestRise) {
        found.push_back(
            {MilestoneKind::LargestGain, points.largestRise->turn, points.largestRise->value});
    }
    if (points.largestFall) {
        found.push_back(
            {MilestoneKind::LargestFall, points.largestFall->turn, points.largestFall->value});
    }
    // Over a year: from four seasons before to the season itself, the first of the largest.
    std::optional<Milestone> gain, fall;
    // The first season with another a year before it is turn 5, set against turn 1.
    for (std::uint16_t turn = SeasonsAYear + 1; turn <= turns; ++turn) {
        const int change = static_cast<int>(analysis.KokudakaAt(turn)) -
                           static_cast<int>(analysis.KokudakaAt(turn - SeasonsAYear));
        // Strict comparisons keep the earliest of equal changes.
        if (change > 0 && (!gain || change > gain->value))
            gain = {MilestoneKind::LargestYearGain, turn, change};
        if (change < 0 && (!fall || change < fall->value))
            fall = {MilestoneKind::LargestYearFall, turn, change};
    }
    if (gain) found.push_back(*gain);
    if (fall) found.push_back(*fall);
    found.push_back({MilestoneKind::End, turns, static_cast<int>(analysis.KokudakaAt(turns))});
}

unsigned CountOf(const ProvinceColors& colors, std::uint8_t me) {
    return static_cast<unsigned>(std::count(colors.begin(), colors.end(), me));
}

// The player's milestones, their colour `me`.
void ProvinceMilestones(const CampaignAnalysis& analysis, std::uint8_t me,
                        std::vector<Milestone>& found) {
    const std::uint16_t turns = analysis.RecordedTurns();
    // The first province won (it turned to the player's colour) and held a year, or to the end.
    for (std::uint16_t turn = 2; turn <= turns; ++turn) {
        bool done = false;
        for (const ProvinceChange& change : analysis.ChangesAt(turn)) {
            if (change.to != me) continue;
            // Near the end of the record fewer seasons are enough: a province won in turn 10 of 12
            // has to last only to turn 12.
            const auto until = std::min<std::uint16_t>(turn + SeasonsAYear, turns);
            bool held = true;
            for (std::uint16_t later = turn; later <= until; ++later) {
                held = held && analysis.ColorsAt(later)[change.province] == me;
            }
            if (!held) continue;
            found.push_back({MilestoneKind::FirstProvince, turn, 0, change.province});
            done = true;
            // Of several won and held in one season, the first in ChangesAt's order is taken.
            break;
        }
        if (done) break;
    }
    // The state at turn 1 is the starting point, so a capital, region or whole country held from
    // the outset is not told as won.
    bool capital = analysis.ColorsAt(1)[CapitalProvince] == me;
    bool capitalWon = false, capitalLost = false;
    std::array<bool, RegionCount> whole{};
    for (const Region region : Regions) {
        whole[static_cast<std::size_t>(region)] =
            WholeRegionColor(analysis.ColorsAt(1), region) == me;
    }
    unsigned most = CountOf(analysis.ColorsAt(1), me);
    std::uint16_t mostAt = 1;
    bool all = most == ProvinceCount;
    for (std::uint16_t turn = 2; turn <= turns; ++turn) {
        const ProvinceColors& colors = analysis.ColorsAt(turn);
        const bool holds = colors[CapitalProvince] == me;
        // The first winning and the first loss are each told once, in whichever order they come: a
        // capital held at the start, lost and retaken gives both.
        if (holds && !capital && !capitalWon) {
            found.push_back({MilestoneKind::CapitalWon, turn});
            capitalWon = true;
        }
        if (!holds && capital && !capitalLost) {
            found.push_back({MilestoneKind::CapitalLost, turn});
            capitalLost = true;
        }
        capital = holds;
        for (const Region region : Regions) {
            // Never cleared, so a region lost and made whole again is not told twice.
            bool& first = whole[static_cast<std::size_t>(region)];
            if (!first && WholeRegionColor(colors, region) == me) {
                found.push_back({MilestoneKind::RegionWhole, turn, 0, 0, region});
                first = true;
            }
        }
        const unsigned count = CountOf(colors, me);
        // Strictly more, so the milestone stays at the first turn that reached the number, which
        // may be turn 1.
        if (count > most) {
            most = count;
            mostAt = turn;
        }
        if (!all && count == ProvinceCount) {
            found.push_back({MilestoneKind::AllProvinces, turn});
            all = true;
        }
    }
    if (most > 0) found.push_back({MilestoneKind::MostProvinces, mostAt, static_cast<int>(most)});
}

}  // namespace

// The same five kinds that MilestoneLeadWords names without their value; the two need to stay in
// step.
bool IsRecordMilestone(MilestoneKind kind) {
    using enum MilestoneKind;
    return kind == LargestGain || kind == LargestFall || kind == LargestYearGain ||
           kind == LargestYearFall || kind == Peak;
}

unsigned MilestoneWeight(const Milestone& milestone) {
    switch (milestone.kind) {
        case MilestoneKind::AllProvinces:
            return 500;
        case MilestoneKind::RankReached:
            // Rank 1 weighs 400, rank 3 weighs 200 and rank 10 weighs 100.
            return milestone.value == 1 ? 400 : milestone.value == 3 ? 200 : 100;
        case MilestoneKind::CapitalWon:
        case MilestoneKind::CapitalLost:
            return 350;
        case MilestoneKind::BestRank:
        case MilestoneKind::LargestFall:
            return 300;
        case MilestoneKind::LargestGain:
            return 250;
        case MilestoneKind::KokudakaReached:
            // In man: 100 and 500 weigh 100, and 1000 weighs 200.
            return milestone.value < 1000 ? 100 : 200;
        case MilestoneKind::RegionWhole:
        case MilestoneKind::MostProvinces:
        case MilestoneKind::FirstProvince:
            return 150;
        case MilestoneKind::LargestYearGain:
        case MilestoneKind::LargestYearFall:
        case MilestoneKind::Peak:
            return 100;
        case MilestoneKind::End:
            return 0;
    }
    return 0;
}

std::vector<Milestone> FindMilestones(const CampaignAnalysis& analysis,
                                      std::optional<std::uint8_t> me) {
    std::vector<Milestone> found;
    if (analysis.RecordedTurns() == 0) return found;
    FigureMilestones(analysis, found);
    if (me) ProvinceMilestones(analysis, *me, found);
    // Within a turn the order of MilestoneKind decides. The sort is stable, so several regions
    // made whole in one season keep the order of Regions.
    std::stable_sort(found.begin(), found.end(), [](const Milestone& a, const Milestone& b) {
        return a.turn != b.turn ? a.turn < b.turn : a.kind < b.kind;
    });
    return found;
}
