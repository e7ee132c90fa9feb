// A chapter's picture for the chronicle, as SVG (UTF-8, W3C SVG 1.1): the map of Japan at the
// chapter's last season, each province in its real shape (province_shapes.h) in its state's
// colour with the chapter's gains and losses outlined, and beside it the kokudaka from the
// first season to the chapter's end on a logarithmic scale over the whole campaign's span, the
// chapter's seasons shaded, the count of each colour under it; the map's credit in a corner and
// in the picture's metadata. 880 px wide. The same chapter gives the same bytes.
#pragma once

#include <optional>
#include <string>

#include "campaign_analysis.h"
#include "chapters.h"
#include "language.h"

inline constexpr int PictureWidth = 880;
inline constexpr int PictureHeight = 560;

std::string ChapterPictureSvg(const CampaignAnalysis& analysis, const Chapter& chapter,
                              std::optional<std::uint8_t> me, Language language);
