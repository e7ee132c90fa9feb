// What the module tells the page, as JSON text the page parses once: the format's and the
// map's facts at start, and after every showing the turn shown (one object, not a list of
// arguments). JSON as RFC 8259 writes it; every text given is UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "campaign_analysis.h"
#include "page_session.h"
#include "wording.h"

// `text` (UTF-8) as a JSON string, quoted and escaped, after `json`.
void AppendString(std::string& json, std::string_view text);

// The record's size, the province count with each province's names and tile, the first year,
// the most turns a record holds, the map's size, the key codes the controls send, the palette
// indexes of the province colours and their words, the season names in Japanese and English,
// and every turn's date as [Japanese, English].
std::string PageFactsJson();

// `turn` as the page reads it after each showing.
std::string PageTurnJson(const PageTurn& turn);

// The campaign's story for the page: every change as [turn, province, from, to, [Japanese,
// English]] in order, each province's history as runs of one colour ([first turn, last turn,
// colour]), and the turning points as [turn, value, [the point in Japanese, in English]]
// (kokudaka in thousands of koku as stored), those the campaign has; the review (its key
// moments, chapters and milestones, in words) and the chronicle; all told of the player's
// colour, `said` or else found ("player" says which); and "turnDigests", what tells the
// campaign from others (campaign_identity.h).
std::string CampaignJson(const CampaignAnalysis& analysis,
                         std::optional<std::uint8_t> said = std::nullopt);

// Two turns compared: {"from", "to", "changed": [[province, from, to], ...], and at both ends
// the counts of blue, yellow and white, the kokudaka (thousands of koku) and the rank, and
// "words": the "summary" of both ends and the "moves" into and out of each colour by name,
// each [Japanese, English]}.
std::string ComparisonJson(const TurnComparison& comparison,
                           std::optional<std::uint8_t> me = std::nullopt);

// The provinces' real shapes for the page's map (province_shapes.h): {"width", "height",
// "provinces": [[path, [label x, y], [left, top, right, bottom]], ...], "islands": [path, ...],
// "credit": [Japanese, English]}, in grid units.
std::string MapShapesJson();

// One thing's words as ["日本語", "English"], the Japanese given in Shift-JIS.
std::string WordsJson(const Words& words);
// Several things' words, [["日本語", "English"], ...].
std::string WordsListJson(std::span<const Words> list);

// Every recorded turn's kokudaka and rank in one line, [Japanese, English] a turn.
std::string FigureWordsJson(const CampaignAnalysis& analysis);
