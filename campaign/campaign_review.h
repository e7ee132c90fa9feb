// The campaign reviewed as a game is: the few seasons that changed it most (its key moments),
// ranked, and the periods between them named by what they were.
//
// How much a season t changed the campaign, in thousandths (the measure the ranking uses):
//   kokudaka   |k(t) - k(t-1)| * 1000 / max(k(t-1), k(t)): the change against the larger of
//              the two figures, so a small domain that doubles counts as much as a large one;
//   rank       |r(t) - r(t-1)| * 500 / R, R the campaign's worst rank (a rank counts half);
//   provinces  n * 1000 / 67, n the provinces that changed colour (with the player's colour
//              said, only those the player gained or lost);
// summed, then weighed by what followed: the share h (0 to 1) of the kokudaka's change still
// standing a year later (four seasons on, or at the campaign's last turn) makes the sum count
// (1 + h) / 2. A season is a key moment when that reaches 150 (say, a kokudaka 18% higher that
// held, or 10 provinces and a rank of 20 moving by 2): at most five of them, the highest
// first, and none within two seasons of a higher one (a collapse over two seasons is one
// moment, told at its larger season). A campaign of steady change has none, and says so.
//
// Periods run from the first turn to the turn before the first key moment, from each key
// moment to the turn before the next, and from the last to the campaign's end. One whose
// kokudaka ends at least a tenth above its start is growth, a tenth below a decline; one that
// ends within a tenth of its start is a standstill where every season of it stayed within a
// tenth of the start, and ups and downs where one went further.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "campaign_analysis.h"

inline constexpr unsigned KeyMomentThreshold = 150;
inline constexpr std::size_t MostKeyMoments = 5;

struct KeyMoment {
    std::uint16_t turn;
    unsigned place;  // 1 for the season that changed the campaign most
    unsigned score;  // thousandths, as above
    bool operator==(const KeyMoment&) const = default;
};

enum class Trend : std::uint8_t { Growth, Standstill, Decline, UpsAndDowns };

struct Period {
    std::uint16_t firstTurn;
    std::uint16_t lastTurn;
    Trend trend;
    bool operator==(const Period&) const = default;
};

struct CampaignReview {
    std::vector<KeyMoment> moments;  // in the order of the turns
    std::vector<Period> periods;     // the whole campaign, in order; none without a turn
};

// `me` is the player's colour, where said.
CampaignReview ReviewCampaign(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me);

// The thousandths of the kokudaka change at `turn` (from the turn before) still standing a
// year later, or at the campaign's last turn: h above; 1000 for no change.
unsigned HeldShare(const CampaignAnalysis& analysis, std::uint16_t turn);

// The season's measure, as above; 0 for the first turn.
unsigned SeasonScore(const CampaignAnalysis& analysis, std::uint16_t turn,
                     std::optional<std::uint8_t> me);
