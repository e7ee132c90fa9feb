/*
 * Turns a campaign analysis into the chronicle's Markdown text and its pictures. FormatChronicle
 * first settles the player's colour, since the review, the told blocks and the pictures all depend
 * on it. The blocks are made once and then worded by Told for each language wanted, so both
 * languages tell the same story in the same order.
 */
#include "campaign_chronicle.h"

#include "catalogue.h"
#include "chapter_picture.h"
#include "chronicle.h"
#include "found_color.h"

namespace {

std::string Heading(std::string_view name, std::string_view afterName) {
    std::string heading = "# ";
    heading += name;
    heading += afterName;
    heading += "\n\n";
    return heading;
}

// Joins with "/" unless the folder is empty or already ends in a separator: "out" and "out/" both
// give "out/chapter-1.svg".
std::string PicturePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + fileName;
    return folder + "/" + fileName;
}

// One language's chronicle: the blocks in the output's charset, a chapter's picture after its
// paragraph, the folder's name as given (in the locale's bytes already).
std::string Told(const std::vector<ChronicleBlock>& blocks, const Writing& writing,
                 const std::vector<ChroniclePicture>& pictures, const std::string& folder) {
    std::string text;
    std::size_t chapter = 0;
    std::string pendingPicture;
    for (const ChronicleBlock& block : blocks) {
        const std::string words = writing(block.words);
        if (block.kind == ChronicleBlock::Kind::Heading) {
            text += "## " + words + "\n\n";
            // Pictures are matched to headings by position, the first heading taking the first
            // picture. Headings beyond the last picture get none, and neither does any heading
            // when no folder was given.
            if (chapter < pictures.size()) {
                pendingPicture =
                    "![" + words + "](" + PicturePath(folder, pictures[chapter].fileName) + ")\n\n";
            }
            ++chapter;
            continue;
        }
        text += words + "\n\n";
        // Held back from the heading until its first paragraph is written, then cleared so that
        // later paragraphs of the chapter do not repeat it.
        text += pendingPicture;
        pendingPicture.clear();
    }
    return text;
}

}  // namespace

ChronicleOutput FormatChronicle(const CampaignAnalysis& analysis, std::string_view name,
                                const Writing& writing, std::optional<std::uint8_t> me,
                                std::optional<std::string> pictureFolder) {
    const PlayerColor player = ChoosePlayerColor(analysis, me);
    const CampaignReview review = ReviewCampaign(analysis, player.color);
    const std::vector<ChronicleBlock> blocks = TellChronicle(analysis, review, player);
    ChronicleOutput output;
    // An empty folder still counts as given: the pictures are made and their links are bare file
    // names.
    if (pictureFolder) {
        for (std::size_t i = 0; i < review.chapters.size(); ++i) {
            output.pictures.push_back(
                {"chapter-" + std::to_string(i + 1) + ".svg",
                 ChapterPictureSvg(analysis, review.chapters[i], player.color, writing.language)});
        }
    }
    const std::string folder = pictureFolder.value_or("");
    // The file's name as it is shown, outside the Japanese that is converted.
    const Words afterName = Say("chronicle.after_name");
    for (const Language language : {Language::Japanese, Language::English}) {
        if (writing.language != Language::Both && writing.language != language) continue;
        const Writing in{language, writing.charset};
        output.text += Heading(name, in(afterName));
        // With both languages, the two texts link the same picture files, which were drawn once
        // above.
        output.text += Told(blocks, in, output.pictures, folder);
    }
    return output;
}
