// Two campaigns' figures side by side, as `--compare` and the page's table list them: a row a
// figure, each campaign's value. The figures: the turns recorded; the kokudaka (万石) at the
// first and last turns and at its peak, with when; the best rank, with when; the provinces of
// each colour at the last turn (and the player's, where said); and the season each first
// reached 100, 500 and 1,000万石 and the ranks 10 and 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "campaign_analysis.h"
#include "wording.h"

// One campaign's value of a figure: a number, the turn it was at (or a turn alone: when it was
// first reached), or neither where the campaign has none (no turn recorded, or never reached).
struct FigureValue {
    std::optional<long long> number;
    std::optional<std::uint16_t> turn;
    bool operator==(const FigureValue&) const = default;
};

struct FigureRow {
    Words name;  // Shift-JIS / English
    std::array<FigureValue, 2> values;
};

std::vector<FigureRow> CompareCampaignFigures(const CampaignAnalysis& first,
                                              const CampaignAnalysis& second,
                                              std::optional<std::uint8_t> me = std::nullopt);

// "1541 (1607年 春)" / "1541 (spring 1607)", "1607年 春" / "spring 1607", "12" / "12", and
// "-" / "-" for none.
Words FigureValueWords(const FigureValue& value);
