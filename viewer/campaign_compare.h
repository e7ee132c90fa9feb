// Two campaigns side by side (--compare A B): a row a figure, its cells apart by tabs so that a
// script can cut them: the figure's name in the reader's language, then each campaign's value
// ("-" for none). The figures are the campaign model's (campaign_figures.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "campaign_analysis.h"
#include "writing.h"

struct ComparedCampaign {
    std::string name;  // as the user may see it
    const CampaignAnalysis* analysis;
};

std::string FormatCampaignComparison(const std::array<ComparedCampaign, 2>& campaigns,
                                     const Writing& writing,
                                     std::optional<std::uint8_t> me = std::nullopt);
