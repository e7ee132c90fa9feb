// The chronicle as --chronicle writes it: a Markdown heading naming the file, the chronicle in
// Japanese, then the same in English, in the output's charset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "campaign_analysis.h"
#include "text_encoding.h"

// `name` is the file's name as it may be shown (no controls).
std::string FormatChronicle(const CampaignAnalysis& analysis, std::string_view name,
                            const OutputCharset& charset, std::optional<std::uint8_t> me);
