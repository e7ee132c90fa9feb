/*
 * Scores each turn from the second on, then picks the key moments from the highest score down,
 * passing over those too near a chosen one or in a full chapter. ReviewCampaign must fill the
 * milestones and chapters first, since the scoring and the choice both read them from the review.
 * The arithmetic is in whole thousandths, so each division drops its remainder.
 */
#include "campaign_review.h"

#include <algorithm>

#include "player_color.h"

namespace {

constexpr std::uint16_t NearSeasons = 2;
constexpr unsigned RecordInFull = 200;

// Both start at 1 because they are divisors: a campaign whose kokudaka is 0 throughout would
// otherwise divide by zero.
struct Scale {
    unsigned peak = 1;
    unsigned worstRank = 1;
};

Scale ScaleOf(const CampaignAnalysis& analysis) {
    Scale scale;
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        scale.peak = std::max(scale.peak, analysis.KokudakaAt(turn));
        scale.worstRank = std::max(scale.worstRank, analysis.RankAt(turn));
    }
    return scale;
}

// Widened before subtracting, as an unsigned 100 - 500 would wrap to a huge number instead of
// giving -400.
long long Difference(unsigned to, unsigned from) {
    return static_cast<long long>(to) - static_cast<long long>(from);
}

long long Magnitude(long long value) {
    return value < 0 ? -value : value;
}

std::size_t ProvincesMoved(const CampaignAnalysis& analysis, std::uint16_t turn,
                           std::optional<std::uint8_t> me) {
    const std::span<const ProvinceChange> changes = analysis.ChangesAt(turn);
    if (!me) return changes.size();
    const GainsAndLosses split = SplitForPlayer(changes, *me);
    return split.gained.size() + split.lost.size();
}

// The season's figures against the campaign's scale, weighed by what followed.
unsigned FigureScore(const CampaignAnalysis& analysis, std::uint16_t turn,
                     std::optional<std::uint8_t> me, const Scale& scale) {
    // Needs a turn of 2 or later, as the turn before must be a recorded one.
    const auto before = static_cast<std::uint16_t>(turn - 1);
    const long long kokudaka =
        Magnitude(Difference(analysis.KokudakaAt(turn), analysis.KokudakaAt(before))) * 1000 /
        scale.peak;
    const long long rank = Magnitude(Difference(analysis.RankAt(turn), analysis.RankAt(before))) *
                           500 / scale.worstRank;
    // Multiplied before dividing, or anything short of all the provinces would come to 0. One of
    // the 67 gives 14, twelve give 179.
    const auto provinces =
        static_cast<long long>(ProvincesMoved(analysis, turn, me) * 1000 / ProvinceCount);
    const long long sum = kokudaka + rank + provinces;
    // A fall from 1000 to 500 at a peak of 1000 sums to 500. It scores 500 * 2000 / 2000 = 500 if
    // all of it still stands a year later, and 500 * 1000 / 2000 = 250 if it was won back.
    return static_cast<unsigned>(sum * (1000 + HeldShare(analysis, turn)) / 2000);
}

unsigned Score(const CampaignAnalysis& analysis, const CampaignReview& review, std::uint16_t turn,
               std::optional<std::uint8_t> me, const Scale& scale) {
    const unsigned figures = FigureScore(analysis, turn, me, scale);
    unsigned score = figures;
    for (const Milestone& milestone : review.milestones) {
        if (milestone.turn != turn) continue;
        // A record counts as far as the change it records does: the largest gain of a
        // steady climb is no turning point.
        score += IsRecordMilestone(milestone.kind)
                     ? MilestoneWeight(milestone) * std::min(figures, RecordInFull) / RecordInFull
                     : MilestoneWeight(milestone);
    }
    for (const Chapter& chapter : review.chapters) {
        if (chapter.firstTurn == turn) score += ChapterOpening;
    }
    return score;
}

std::size_t ChapterOf(const CampaignReview& review, std::uint16_t turn) {
    for (std::size_t i = 0; i < review.chapters.size(); ++i) {
        // The chapters are in order, so the first that ends at or after the turn holds it. A turn
        // past them all gets the index one beyond the end, for which inChapter has an extra place.
        if (turn <= review.chapters[i].lastTurn) return i;
    }
    return review.chapters.size();
}

std::vector<KeyMoment> FindKeyMoments(const CampaignAnalysis& analysis,
                                      const CampaignReview& review,
                                      std::optional<std::uint8_t> me) {
    const Scale scale = ScaleOf(analysis);
    std::vector<KeyMoment> candidates;
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        const unsigned score = Score(analysis, review, turn, me, scale);
        if (score >= KeyMomentThreshold) candidates.push_back({turn, 0, score});
    }
    // Stable, so of two equal scores the earlier season is considered first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const KeyMoment& a, const KeyMoment& b) { return a.score > b.score; });
    std::vector<KeyMoment> chosen;
    std::vector<std::size_t> inChapter(review.chapters.size() + 1, 0);
    for (const KeyMoment& candidate : candidates) {
        // Only chosen moments block their neighbours. With scores falling over turns 10, 12 and
        // 14, turn 12 is dropped for being near 10, but 14 is four seasons off and can still be
        // chosen.
        const bool near = std::any_of(chosen.begin(), chosen.end(), [&](const KeyMoment& moment) {
            return Magnitude(static_cast<long long>(moment.turn) - candidate.turn) <= NearSeasons;
        });
        std::size_t& count = inChapter[ChapterOf(review, candidate.turn)];
        if (near || count == MostKeyMomentsAChapter) continue;
        ++count;
        // The place is fixed here, in order of score, because the sort below puts the moments back
        // in order of turn.
        chosen.push_back(
            {candidate.turn, static_cast<unsigned>(chosen.size() + 1), candidate.score});
        if (chosen.size() == MostKeyMoments) break;
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const KeyMoment& a, const KeyMoment& b) { return a.turn < b.turn; });
    return chosen;
}

}  // namespace

// The thousandths of the season's kokudaka change still standing a year later.
unsigned HeldShare(const CampaignAnalysis& analysis, std::uint16_t turn) {
    const unsigned before = analysis.KokudakaAt(static_cast<std::uint16_t>(turn - 1));
    const long long change = Difference(analysis.KokudakaAt(turn), before);
    // Avoids a division by zero, and leaves a season that moved only ranks or provinces at its
    // full score.
    if (change == 0) return 1000;
    const auto later = std::min<std::uint16_t>(static_cast<std::uint16_t>(turn + SeasonsAYear),
                                               analysis.RecordedTurns());
    const long long standing = Difference(analysis.KokudakaAt(later), before);
    // For a fall both differences are negative and the signs cancel: 1000 to 500, then 800 a year
    // on, gives -200 * 1000 / -500 = 400. The clamp makes a change that grew further count 1000
    // and one more than undone count 0.
    return static_cast<unsigned>(std::clamp(standing * 1000 / change, 0LL, 1000LL));
}

CampaignReview ReviewCampaign(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    CampaignReview review;
    if (analysis.RecordedTurns() == 0) return review;
    review.milestones = FindMilestones(analysis, me);
    review.chapters = FindChapters(analysis, me, review.milestones);
    review.moments = FindKeyMoments(analysis, review, me);
    return review;
}

std::vector<Milestone> MilestonesAt(const CampaignReview& review, std::uint16_t turn) {
    std::vector<Milestone> reached;
    for (const Milestone& milestone : review.milestones) {
        // Milestones of no weight stay in the review but are not listed here.
        if (milestone.turn == turn && MilestoneWeight(milestone) > 0) reached.push_back(milestone);
    }
    std::stable_sort(reached.begin(), reached.end(), [](const Milestone& a, const Milestone& b) {
        return MilestoneWeight(a) > MilestoneWeight(b);
    });
    return reached;
}

std::vector<Milestone> MilestonesLed(const CampaignReview& review, std::uint16_t turn) {
    std::vector<Milestone> led = MilestonesAt(review, turn);
    // Checked first because resize would pad a shorter list with blank milestones.
    if (led.size() > MostMilestonesLed) led.resize(MostMilestonesLed);
    return led;
}
