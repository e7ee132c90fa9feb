// The whole campaign in a few lines of text (--summary): its span, the kokudaka and the rank
// at the start, at the end and at their best, the provinces in each colour (and the player's,
// where said), the regions at the end, a line each, the key moments ranked, each in a sentence,
// the periods between them, the milestones in order, and the kokudaka year by year as a
// one-line chart on a logarithmic scale, so that an early rise shows. In the reader's language
// (both: each line in Japanese, then in English under it); no escape sequences.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "text_encoding.h"
#include "turn_record.h"
#include "writing.h"

struct SummaryTexts {
    Writing writing;  // the language and the charset the summary is written in
    // Eight steps from low to high: block elements where the charset has them, else ASCII.
    std::array<std::string, 8> ramp;
};

// The summary's texts in `language` and `charset` (UTF-8 when it cannot hold them), the
// chart's steps as it can.
SummaryTexts MakeSummaryTexts(const OutputCharset& charset, Language language = Language::Both);

// One line per figure, each ending in "\n".
std::string FormatCampaignSummary(const TurnRecord& record, const SummaryTexts& texts,
                                  std::optional<std::uint8_t> me = std::nullopt);

// The chart's step (0 to 7) for `value` between the lowest nonzero value and the highest:
// log(value / lowest) over log(highest / lowest), in eighths; 0 for nothing, 7 when all are
// alike.
unsigned LogStep(unsigned value, unsigned lowest, unsigned highest);
