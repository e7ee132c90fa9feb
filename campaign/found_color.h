// The player's colour found from the record when the player has not named it. The file keeps
// three states and never says which is the player's; but a daimyo's kokudaka is what their
// provinces yield, so the player's provinces rise and fall with it while the others' do not.
//
// For each colour: the correlation of its number of provinces with the kokudaka over the
// recorded turns (how the two move over the whole campaign), and the correlation of their
// changes from one season to the next (whether they move in the same seasons). A colour is
// found when its first is at least 0.75, its second at least 0.3, and no other colour's first
// comes within 0.25 of it, and its provinces changed in at least four seasons (fewer say
// nothing of a colour); otherwise none is found and the views speak of colours.
#pragma once

#include <cstdint>
#include <optional>

#include "campaign_analysis.h"

struct FoundColor {
    std::uint8_t color;
    int levels;   // the first correlation, in thousandths
    int changes;  // the second, in thousandths
    bool operator==(const FoundColor&) const = default;
};

std::optional<FoundColor> FindPlayerColor(const CampaignAnalysis& analysis);

// How the player's colour came to be known, for the views that say so.
enum class ColorSource : std::uint8_t { Said, Found, Unknown };

struct PlayerColor {
    std::optional<std::uint8_t> color;
    ColorSource source = ColorSource::Unknown;
};

// The colour `said` on the command line or in the page, else the one found.
PlayerColor ChoosePlayerColor(const CampaignAnalysis& analysis, std::optional<std::uint8_t> said);
