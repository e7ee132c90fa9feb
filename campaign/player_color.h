// The colour the player says is theirs. The file holds three states but not which of them is
// the player's, so every view speaks of colours until the player names one; then it speaks of
// the player: provinces gained and lost, and "yours".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "campaign_analysis.h"

// Blue, Yellow or White for "blue", "yellow", "white" in any case, or 青, 黄, 白 in UTF-8,
// Shift-JIS or EUC-JP (a command line comes in the locale's charset); nullopt for anything else.
std::optional<std::uint8_t> ParsePlayerColor(std::string_view word);

// The provinces a change made the player's, and those it took from the player, in order.
struct GainsAndLosses {
    std::vector<std::uint8_t> gained;
    std::vector<std::uint8_t> lost;
    bool operator==(const GainsAndLosses&) const = default;
};
GainsAndLosses SplitForPlayer(std::span<const ProvinceChange> changes, std::uint8_t me);
