// A second history opened beside the one shown, so that the page can lay the two campaigns
// side by side: its figures turn by turn, and both campaigns' figures as one table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "campaign_analysis.h"
#include "turn_record.h"

// Every recorded turn's figures for the charts, five to a turn: the kokudaka in 万石, the rank,
// and the provinces in blue, yellow and white.
std::vector<std::uint16_t> TurnFigures(const CampaignAnalysis& analysis);

class SecondCampaign {
  public:
    // Throws InOutError, as the loader does, for bytes that are no turn history.
    explicit SecondCampaign(std::span<const std::uint8_t> bytes);
    SecondCampaign(const SecondCampaign&) = delete;
    SecondCampaign& operator=(const SecondCampaign&) = delete;

    const CampaignAnalysis& Analysis() const { return analysis_; }
    // {"turns": N, "figures": [five a turn], "colours": [67 palette colours a turn],
    // "lines": [each turn's kokudaka and rank, ["石高 842万石、順位 3", "kokudaka …, rank 3"]],
    // "recordedTo": what is said past its end, ["記録は 40 季まで", "recorded to turn 40"]}
    std::string Json() const;

  private:
    TurnRecord record_;
    CampaignAnalysis analysis_;
};

// Both campaigns' figures side by side (campaign_figures.h) as JSON:
// {"rows":[{"name":["日本語","English"],"values":[["日本語","English"],[…]]},…]}.
std::string CampaignFiguresJson(const CampaignAnalysis& first, const CampaignAnalysis& second,
                                std::optional<std::uint8_t> me);
