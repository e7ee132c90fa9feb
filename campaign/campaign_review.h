// The campaign reviewed as a game is: its milestones, its chapters (chapters.h) and the few
// seasons that changed it most (its key moments), ranked in the scale of the whole campaign.
//
// How much a season t changed the campaign, in thousandths:
//   kokudaka   |k(t) - k(t-1)| * 1000 / P, P the campaign's peak: the change against all the
//              campaign ever held, so that +20万石 at 23万石 counts for little beside +40万石
//              at 800万石 or a fall of a third from the peak;
//   rank       |r(t) - r(t-1)| * 500 / R, R the campaign's worst rank (a rank counts half);
//   provinces  n * 1000 / 67, n the provinces that changed colour (with the player's colour
//              known, only those the player gained or lost);
// summed, then weighed by what followed: the share h (0 to 1) of the kokudaka's change still
// standing a year later (four seasons on, or at the campaign's last turn) makes the sum count
// (1 + h) / 2. To that come what the season did to the campaign's course: the weight of each
// milestone it reached (MilestoneWeight: rank 1, the capital, all 67, the largest fall, ...;
// a record, such as the largest gain or the peak, in proportion to the season's own measure
// up to 200, so that the largest gain of a steady climb is no turning point), and
// ChapterOpening where it opens a chapter.
//
// A season is a key moment when that reaches KeyMomentThreshold: at most MostKeyMoments of
// them, the highest first, none within two seasons of a higher one (a collapse over two seasons
// is one moment, told at its larger season) and at most two in a chapter, so that every part
// of the campaign has its say. A campaign of steady change has none, and says so.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "campaign_analysis.h"
#include "chapters.h"
#include "milestones.h"

inline constexpr unsigned KeyMomentThreshold = 150;
inline constexpr unsigned ChapterOpening = 100;
inline constexpr std::size_t MostKeyMoments = 8;
inline constexpr std::size_t MostKeyMomentsAChapter = 2;

struct KeyMoment {
    std::uint16_t turn;
    unsigned place;  // 1 for the season that changed the campaign most
    unsigned score;  // thousandths, as above
    bool operator==(const KeyMoment&) const = default;
};

struct CampaignReview {
    std::vector<Milestone> milestones;  // FindMilestones's
    std::vector<Chapter> chapters;      // the whole campaign, in order; none without a turn
    std::vector<KeyMoment> moments;     // in the order of the turns
};

// `me` is the player's colour, where known.
CampaignReview ReviewCampaign(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me);

// The thousandths of the kokudaka change at `turn` (from the turn before) still standing a
// year later, or at the campaign's last turn: h above; 1000 for no change.
unsigned HeldShare(const CampaignAnalysis& analysis, std::uint16_t turn);

// The milestones reached at `turn`, most telling first.
std::vector<Milestone> MilestonesAt(const CampaignReview& review, std::uint16_t turn);

// A key moment names at most this many of them, before its figures.
inline constexpr std::size_t MostMilestonesLed = 2;
// The milestones a key moment at `turn` names: the first of MilestonesAt.
std::vector<Milestone> MilestonesLed(const CampaignReview& review, std::uint16_t turn);
