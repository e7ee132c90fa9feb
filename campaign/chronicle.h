// The campaign told as a chronicle, in a few short paragraphs of Markdown, in Japanese
// (Shift-JIS) and in English: how it began, each period (from the review) with the key moment
// that opened it, what the period won and lost and the regions that changed hands whole, and
// how it ended. Deterministic: the same history gives the same text. The title, which names the
// file, is the caller's.
#pragma once

#include <cstdint>
#include <optional>

#include "campaign_analysis.h"
#include "wording.h"

Words ChronicleWords(const CampaignAnalysis& analysis, std::optional<std::uint8_t> me);

// "青 40国・黄 3国・白 24国" / "40 provinces blue, 3 yellow and 24 white".
Words ColorCountsWords(const ColorCounts& counts);
