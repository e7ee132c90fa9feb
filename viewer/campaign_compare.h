// Two campaigns side by side (--compare A B): a row a figure, its cells apart by tabs so that a
// script can cut them: the figure's name in Japanese and English, then each campaign's value.
// The figures: the turns recorded; the kokudaka (万石) at the first and last turns and at its
// peak, with when; the best rank, with when; the provinces of each colour at the last turn
// (and the player's, where said); and the season each first reached 100, 500 and 1,000万石
// and the ranks 10 and 1 ("-" for never). Values come from the campaign model and its wording.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "campaign_analysis.h"
#include "text_encoding.h"

struct ComparedCampaign {
    std::string name;  // as the user may see it
    const CampaignAnalysis* analysis;
};

std::string FormatCampaignComparison(const std::array<ComparedCampaign, 2>& campaigns,
                                     const OutputCharset& charset,
                                     std::optional<std::uint8_t> me = std::nullopt);
