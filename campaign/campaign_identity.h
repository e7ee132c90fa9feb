// What tells one campaign from another across its saves: a digest of each recorded turn (its
// kokudaka, rank and provinces' colours). A history whose digests begin with another's is
// that campaign played on; two that differ in a recorded turn are different campaigns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign_analysis.h"

// FNV-1a (32 bits) of each recorded turn's kokudaka (two bytes, low first), rank and 67
// colours, in the order of the turns.
std::vector<std::uint32_t> TurnDigests(const CampaignAnalysis& analysis);

// The digests as one text, eight lowercase hex digits a turn: one campaign's text begins
// with that of each earlier save of it.
std::string TurnDigestsText(const CampaignAnalysis& analysis);
