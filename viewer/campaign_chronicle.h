// The chronicle as --chronicle writes it: a Markdown heading naming the file and the chronicle,
// in the reader's language (both: the Japanese, then the same in English), in the output's
// charset; with --pictures DIR, each chapter's picture (chapter_picture.h) named after its
// paragraph, DIR/chapter-N.svg, the pictures' bytes beside the text for the caller to write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_analysis.h"
#include "writing.h"

struct ChroniclePicture {
    std::string fileName;  // "chapter-1.svg"
    std::string svg;
};

struct ChronicleOutput {
    std::string text;
    std::vector<ChroniclePicture> pictures;  // none without a folder for them
};

// `name` is the file's name as it may be shown (no controls); `pictureFolder` the folder as
// the user gave it, for the pictures' links.
ChronicleOutput FormatChronicle(const CampaignAnalysis& analysis, std::string_view name,
                                const Writing& writing, std::optional<std::uint8_t> me,
                                std::optional<std::string> pictureFolder = std::nullopt);
