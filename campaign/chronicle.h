// The campaign told as a chronicle a player could post: an opening (its span, where it began
// and ended, whose colour is the player's), then each chapter under its name, in a short
// paragraph of its own (how it began, what it won and lost season by season, its milestones,
// the key moments that turned it, how it ended), and how the campaign ended. Deterministic:
// the same history gives the same text. The title, which names the file, is the caller's, and
// so are the pictures beside it.
#pragma once

#include <cstdint>
#include <vector>

#include "campaign_analysis.h"
#include "campaign_review.h"
#include "found_color.h"
#include "wording.h"

struct ChronicleBlock {
    enum class Kind : std::uint8_t { Heading, Paragraph };
    Kind kind;
    Words words;
    // A chapter's heading: the chapter's first and last turns (what a picture of it shows).
    std::uint16_t firstTurn = 0;
    std::uint16_t lastTurn = 0;
    bool operator==(const ChronicleBlock&) const = default;
};

std::vector<ChronicleBlock> TellChronicle(const CampaignAnalysis& analysis,
                                          const CampaignReview& review, const PlayerColor& player);

// The blocks as Markdown: a heading "## …", a paragraph as it is, each followed by an empty
// line.
Words ChronicleMarkdown(const std::vector<ChronicleBlock>& blocks);

// The campaign's review and chronicle in Markdown, the player's colour as `player` says.
Words ChronicleWords(const CampaignAnalysis& analysis, const PlayerColor& player);

// "青 40国・黄 3国・白 24国" / "40 provinces blue, 3 yellow and 24 white".
Words ColorCountsWords(const ColorCounts& counts);
