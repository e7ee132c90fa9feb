// The chronicle as --chronicle writes it: a Markdown heading naming the file and the chronicle,
// in the reader's language (both: the Japanese, then the same in English), in the output's
// charset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "campaign_analysis.h"
#include "writing.h"

// `name` is the file's name as it may be shown (no controls).
std::string FormatChronicle(const CampaignAnalysis& analysis, std::string_view name,
                            const Writing& writing, std::optional<std::uint8_t> me);
