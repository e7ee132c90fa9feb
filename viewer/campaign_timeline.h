// Every change of the campaign as plain text, one change a line, in the output charset and
// without escape sequences, its fields separated by tabs so that grep and cut take it apart:
//   turn, season in Japanese, season in English, province in Japanese, province in English,
//   colours in Japanese, colours in English
//   "77<TAB>1570年 春<TAB>spring 1570<TAB>尾張<TAB>Owari<TAB>白→黄<TAB>white→yellow"
// With the player's colour said, two fields more: "得る<TAB>gained" for a province that became
// the player's, "失う<TAB>lost" for one that was, and two empty fields for any other change.
// Two turns compared take the same lines: a province whose colour differs between them, its
// colour at the first to its colour at the second, under the second's turn and season.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "campaign_analysis.h"
#include "program_texts.h"

std::string FormatCampaignTimeline(const CampaignAnalysis& analysis, const ProgramTexts& texts,
                                   std::optional<std::uint8_t> me = std::nullopt);

// The provinces whose colour differs between recorded turns `from` and `to`, a line each.
std::string FormatTurnsCompared(const CampaignAnalysis& analysis, const ProgramTexts& texts,
                                std::uint16_t from, std::uint16_t to,
                                std::optional<std::uint8_t> me = std::nullopt);

// "尾張 白→黄, 美濃 白→黄 ほか3" / "Owari white→yellow, Mino white→yellow 3 more" for the
// status line: the changes of one turn in the reader's language and the output's charset, as
// many as `columns` allow, the rest counted. With the player's colour `me`, only the player's
// gains and losses: "+尾張, -美濃".
std::string DescribeChanges(const CampaignAnalysis& analysis, std::uint16_t turn,
                            const Writing& writing, std::size_t columns,
                            std::optional<std::uint8_t> me = std::nullopt);
