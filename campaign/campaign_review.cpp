#include "campaign_review.h"

#include <algorithm>

#include "player_color.h"

namespace {

constexpr std::uint16_t NearSeasons = 2;

struct Scale {
    unsigned worstRank = 1;
};

Scale ScaleOf(const CampaignAnalysis& analysis) {
    Scale scale;
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        scale.worstRank = std::max(scale.worstRank, analysis.RankAt(turn));
    }
    return scale;
}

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

unsigned Score(const CampaignAnalysis& analysis, std::uint16_t turn, std::optional<std::uint8_t> me,
               const Scale& scale) {
    if (turn < 2 || turn > analysis.RecordedTurns()) return 0;
    const auto before = static_cast<std::uint16_t>(turn - 1);
    const unsigned larger = std::max({analysis.KokudakaAt(turn), analysis.KokudakaAt(before), 1U});
    const long long kokudaka =
        Magnitude(Difference(analysis.KokudakaAt(turn), analysis.KokudakaAt(before))) * 1000 /
        larger;
    const long long rank = Magnitude(Difference(analysis.RankAt(turn), analysis.RankAt(before))) *
                           500 / scale.worstRank;
    const auto provinces =
        static_cast<long long>(ProvincesMoved(analysis, turn, me) * 1000 / ProvinceCount);
    const long long sum = kokudaka + rank + provinces;
    return static_cast<unsigned>(sum * (1000 + HeldShare(analysis, turn)) / 2000);
}

std::vector<KeyMoment> FindKeyMoments(const CampaignAnalysis& analysis,
                                      std::optional<std::uint8_t> me) {
    const Scale scale = ScaleOf(analysis);
    std::vector<KeyMoment> candidates;
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        const unsigned score = Score(analysis, turn, me, scale);
        if (score >= KeyMomentThreshold) candidates.push_back({turn, 0, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const KeyMoment& a, const KeyMoment& b) { return a.score > b.score; });
    std::vector<KeyMoment> chosen;
    for (const KeyMoment& candidate : candidates) {
        const bool near = std::any_of(chosen.begin(), chosen.end(), [&](const KeyMoment& moment) {
            return Magnitude(static_cast<long long>(moment.turn) - candidate.turn) <= NearSeasons;
        });
        if (near) continue;
        chosen.push_back(
            {candidate.turn, static_cast<unsigned>(chosen.size() + 1), candidate.score});
        if (chosen.size() == MostKeyMoments) break;
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const KeyMoment& a, const KeyMoment& b) { return a.turn < b.turn; });
    return chosen;
}

Trend TrendOf(const CampaignAnalysis& analysis, std::uint16_t first, std::uint16_t last) {
    const long long from = analysis.KokudakaAt(first);
    const long long to = analysis.KokudakaAt(last);
    if (to > from && to * 10 >= from * 11) return Trend::Growth;
    if (to < from && to * 10 <= from * 9) return Trend::Decline;
    for (std::uint16_t turn = first; turn <= last; ++turn) {
        const long long then = analysis.KokudakaAt(turn);
        if (then * 10 >= from * 11 || then * 10 <= from * 9) {
            if (then != from) return Trend::UpsAndDowns;
        }
    }
    return Trend::Standstill;
}

}  // namespace

// The thousandths of the season's kokudaka change still standing a year later.
unsigned HeldShare(const CampaignAnalysis& analysis, std::uint16_t turn) {
    const unsigned before = analysis.KokudakaAt(static_cast<std::uint16_t>(turn - 1));
    const long long change = Difference(analysis.KokudakaAt(turn), before);
    if (change == 0) return 1000;
    const auto later = std::min<std::uint16_t>(static_cast<std::uint16_t>(turn + SeasonsAYear),
                                               analysis.RecordedTurns());
    const long long standing = Difference(analysis.KokudakaAt(later), before);
    return static_cast<unsigned>(std::clamp(standing * 1000 / change, 0LL, 1000LL));
}

unsigned SeasonScore(const CampaignAnalysis& analysis, std::uint16_t turn,
                     std::optional<std::uint8_t> me) {
    return Score(analysis, turn, me, ScaleOf(analysis));
}

CampaignReview ReviewCampaign(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me) {
    CampaignReview review;
    const std::uint16_t turns = analysis.RecordedTurns();
    if (turns == 0) return review;
    review.moments = FindKeyMoments(analysis, me);
    std::uint16_t first = 1;
    const auto close = [&](std::uint16_t last) {
        review.periods.push_back({first, last, TrendOf(analysis, first, last)});
    };
    for (const KeyMoment& moment : review.moments) {
        close(static_cast<std::uint16_t>(moment.turn - 1));
        first = moment.turn;
    }
    close(turns);
    return review;
}
