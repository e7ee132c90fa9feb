/*
 * Checks pictures by searching their SVG text, without rendering them. The first test takes a
 * campaign through its record, analysis and review, then holds each chapter's picture against the
 * data it was drawn from. The second draws one chapter in each of the three language settings and
 * looks for the words that should appear.
 */
#include "chapter_picture.h"

#include <gtest/gtest.h>

#include <regex>

#include "campaign_review.h"
#include "chapter_words.h"
#include "made_campaign.h"
#include "province_shapes.h"
#include "text_encoding.h"

namespace {

// Each province's fill in the order of the provinces, and its path's data.
std::vector<std::pair<std::string, std::string>> Provinces(const std::string& svg) {
    // Matches the markup Map writes to the letter, attribute order and lower-case digits included.
    // If that markup changes, nothing matches and the count of provinces fails.
    static const std::regex shape(
        "<path class=\"province\" data-index=\"([0-9]+)\" fill=\"(#[0-9a-f]{6})\" "
        "d=\"([^\"]*)\"");
    std::vector<std::pair<std::string, std::string>> provinces;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), shape);
         it != std::sregex_iterator(); ++it) {
        // The size before adding is the index expected, so a place in the vector is also the
        // province's number.
        EXPECT_EQ(std::stoul((*it)[1]), provinces.size());
        provinces.emplace_back((*it)[2], (*it)[3]);
    }
    return provinces;
}

TEST(ChapterPicture, EachProvinceInItsShapeAndItsStatesColourAtTheChaptersEnd) {
    std::vector<unsigned> held(60);
    // Gives 1, 1, 2, 2 and so on up to 30, 30.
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
        const std::vector<std::pair<std::string, std::string>> provinces = Provinces(svg);
        ASSERT_EQ(provinces.size(), ProvinceCount);
        const ProvinceColors& colors = analysis.ColorsAt(chapter.lastTurn);
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            // The colours are written out again because the picture's table is private to its own
            // source; a new palette has to be entered in both places.
            const char* expected = colors[p] == Blue     ? "#7aa5ff"
                                   : colors[p] == Yellow ? "#fce94f"
                                                         : "#ffffff";
            EXPECT_EQ(provinces[p].first, expected) << int(p);
            EXPECT_EQ(provinces[p].second, ProvincePath(p)) << int(p);
        }
        // Named by the chapter; the map's credit in its metadata and in its corner; the
        // provinces it won or lost outlined.
        const std::string title = "<title>" + ChapterNameWords(chapter).english + "</title>";
        EXPECT_NE(svg.find(title), std::string::npos) << svg.substr(0, 300);
        EXPECT_NE(svg.find("<metadata>地図: CODH"), std::string::npos);
        EXPECT_NE(svg.find(">" + MapCreditWords().english + "</text>"), std::string::npos);
        const std::regex outlined("<path class=\"moved\"");
        const auto marked = std::distance(std::sregex_iterator(svg.begin(), svg.end(), outlined),
                                          std::sregex_iterator());
        // White is given as the player's colour, so only provinces that came to White or left it
        // are outlined, one path each.
        EXPECT_EQ(static_cast<unsigned>(marked), chapter.gained + chapter.lost);
    }
}

TEST(ChapterPicture, InTheReadersLanguage) {
    const TurnRecord record = PlayedCampaign(std::vector<unsigned>(30, 5), Yellow).image.Decoded();
    const CampaignAnalysis analysis(record);
    // Copies the chapter, since the review it comes from is a temporary that ends with this
    // statement.
    const Chapter chapter = ReviewCampaign(analysis, Yellow).chapters.front();
    const std::string japanese = ChapterPictureSvg(analysis, chapter, Yellow, Language::Japanese);
    // The bracket before and the tag after make this the element's whole text, so the two-language
    // form would not match.
    EXPECT_NE(japanese.find(">石高（対数目盛）</text>"), std::string::npos);
    EXPECT_EQ(japanese.find("kokudaka (log scale)"), std::string::npos);
    const std::string english = ChapterPictureSvg(analysis, chapter, Yellow, Language::English);
    EXPECT_NE(english.find(">kokudaka (log scale)</text>"), std::string::npos);
    const std::string both = ChapterPictureSvg(analysis, chapter, Yellow, Language::Both);
    EXPECT_NE(both.find(">石高（対数目盛） / kokudaka (log scale)</text>"), std::string::npos);
    // The provinces keep the game's names, in UTF-8, where their shapes have room.
    EXPECT_NE(english.find(">北陸奥</text>"), std::string::npos);
}

}  // namespace
