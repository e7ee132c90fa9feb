// The whole campaign in a few lines of text (--summary): its span, the kokudaka and the rank
// at the start, at the end and at their best, the provinces in each colour, and the kokudaka
// year by year as a one-line chart. Labels in Japanese and English; no escape sequences.
#pragma once

#include <array>
#include <string>

#include "text_encoding.h"
#include "turn_record.h"

struct SummaryTexts {
    std::string recorded, year, turns, kokudaka, man, first, last, peak, rank, colors;
    std::array<std::string, 4> seasonNames;
    std::string blue, yellow, white, byYear, noTurn;
    // Eight steps from low to high: block elements where the charset has them, else ASCII.
    std::array<std::string, 8> ramp;
};

// The labels in `charset` (UTF-8 when it cannot hold them), the chart's steps as it can.
SummaryTexts MakeSummaryTexts(const OutputCharset& charset);

// One line per figure, each ending in "\n".
std::string FormatCampaignSummary(const TurnRecord& record, const SummaryTexts& texts);
