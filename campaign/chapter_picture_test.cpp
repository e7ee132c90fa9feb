#include "chapter_picture.h"

#include <gtest/gtest.h>

#include <regex>

#include "campaign_review.h"
#include "chapter_words.h"
#include "made_campaign.h"
#include "text_encoding.h"

namespace {

std::vector<std::string> TileFills(const std::string& svg) {
    // The tiles are the rects 38 wide; the background and the legend's squares are not.
    static const std::regex tile(
        "<rect x=\"[0-9]+\" y=\"[0-9]+\" width=\"38\" height=\"28\" "
        "fill=\"(#[0-9a-f]{6})\"( stroke=\"#ff5252\")?");
    std::vector<std::string> fills;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tile); it != std::sregex_iterator();
         ++it) {
        fills.push_back((*it)[1]);
    }
    return fills;
}

TEST(ChapterPicture, EachTileInItsStatesColourAtTheChaptersEnd) {
    std::vector<unsigned> held(60);
    for (std::size_t t = 0; t < held.size(); ++t) held[t] = static_cast<unsigned>(1 + t / 2);
    const TurnRecord record = PlayedCampaign(held, White).image.Decoded();
    const CampaignAnalysis analysis(record);
    const CampaignReview review = ReviewCampaign(analysis, White);
    ASSERT_GE(review.chapters.size(), 2U);
    for (const Chapter& chapter : review.chapters) {
        const std::string svg = ChapterPictureSvg(analysis, chapter, White, Language::English);
        EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"880\""));
        EXPECT_TRUE(svg.ends_with("</svg>\n"));
        EXPECT_EQ(svg, ChapterPictureSvg(analysis, chapter, White, Language::English));
        const std::vector<std::string> fills = TileFills(svg);
        ASSERT_EQ(fills.size(), ProvinceCount);
        const ProvinceColors& colors = analysis.ColorsAt(chapter.lastTurn);
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            const char* expected = colors[p] == Blue     ? "#7aa5ff"
                                   : colors[p] == Yellow ? "#fce94f"
                                                         : "#ffffff";
            EXPECT_EQ(fills[p], expected) << int(p);
        }
        // Named by the chapter, and the provinces it won outlined: one a season.
        const std::string title = "<title>" + ChapterNameWords(chapter).english + "</title>";
        EXPECT_NE(svg.find(title), std::string::npos) << svg.substr(0, 300);
        const std::regex outlined("stroke=\"#ff5252\" stroke-width=\"3\"");
        const auto marked = std::distance(std::sregex_iterator(svg.begin(), svg.end(), outlined),
                                          std::sregex_iterator());
        EXPECT_EQ(static_cast<unsigned>(marked), chapter.gained + chapter.lost);
    }
}

TEST(ChapterPicture, InTheReadersLanguage) {
    const TurnRecord record = PlayedCampaign(std::vector<unsigned>(30, 5), Yellow).image.Decoded();
    const CampaignAnalysis analysis(record);
    const Chapter chapter = ReviewCampaign(analysis, Yellow).chapters.front();
    const std::string japanese = ChapterPictureSvg(analysis, chapter, Yellow, Language::Japanese);
    EXPECT_NE(japanese.find(">石高（対数目盛）</text>"), std::string::npos);
    EXPECT_EQ(japanese.find("kokudaka (log scale)"), std::string::npos);
    const std::string english = ChapterPictureSvg(analysis, chapter, Yellow, Language::English);
    EXPECT_NE(english.find(">kokudaka (log scale)</text>"), std::string::npos);
    const std::string both = ChapterPictureSvg(analysis, chapter, Yellow, Language::Both);
    EXPECT_NE(both.find(">石高（対数目盛） / kokudaka (log scale)</text>"), std::string::npos);
    // The tiles keep the game's names, in UTF-8.
    EXPECT_NE(english.find(">尾張</text>"), std::string::npos);
}

}  // namespace
