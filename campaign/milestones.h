// A campaign's milestones: the facts its player would name of it, each with its season, worked
// out once for every view. Of the figures: ranks 10, 3 and 1 first reached (or the best rank,
// where rank 1 never was), 100, 500 and 1,000万石 first reached, the peak, the largest gain and
// fall of one season and of one year (four seasons), and the end. Of the player's provinces,
// where their colour is said: the first province won and held (a year, or to the end), the
// capital (山城) won and lost, each region first held whole, the most provinces held, all 67.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "campaign_analysis.h"
#include "regions.h"

enum class MilestoneKind : std::uint8_t {
    RankReached,      // value: the rank
    BestRank,         // value: the rank
    KokudakaReached,  // value: 万石
    Peak,             // value: thousands of koku
    LargestGain,      // value: the change, thousands of koku
    LargestFall,
    LargestYearGain,
    LargestYearFall,
    FirstProvince,  // province: the province
    CapitalWon,
    CapitalLost,
    RegionWhole,    // region: the region
    MostProvinces,  // value: how many
    AllProvinces,
    End,  // value: thousands of koku
};

struct Milestone {
    MilestoneKind kind;
    std::uint16_t turn;
    int value = 0;
    std::uint8_t province = 0;
    Region region = Region::Kinai;
    bool operator==(const Milestone&) const = default;
};

// How much a milestone says of the campaign, in the thousandths the key moments are scored in
// (campaign_review.h): all 67 most, then rank 1 and the capital, the largest fall and gain of a
// season, down to the thresholds of the figures; the end nothing, being no change.
unsigned MilestoneWeight(const Milestone& milestone);

// The largest gains and falls and the peak: records of the figures, which every campaign
// sets somewhere, however calm.
bool IsRecordMilestone(MilestoneKind kind);

// The capital's province, 山城.
inline constexpr std::uint8_t CapitalProvince = 33;

// Every milestone of the campaign, in the order of their seasons (at one season, in the order
// of the kinds); none without a recorded turn. `me` is the player's colour, where said.
std::vector<Milestone> FindMilestones(const CampaignAnalysis& analysis,
                                      std::optional<std::uint8_t> me);
