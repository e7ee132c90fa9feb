/*
 * Builds the picture as one string that each drawing function appends to, so the order of calls is
 * the order of painting, later parts covering earlier ones. ChapterPictureSvg writes the head and
 * the background, then calls Map, Legend and Chart, and ends with the credit. These take their
 * figures from the analysis by turn number and place them by the shared layout constants. Words
 * pass through Told, which gives UTF-8 in the wanted language, and then through Escaped before
 * they enter the markup.
 */
#include "chapter_picture.h"

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "chapter_words.h"
#include "province_names.h"
#include "province_shapes.h"
#include "screen_control.h"
#include "text_encoding.h"
#include "turn_queries.h"
#include "wording.h"

namespace {

// The page's fills for the three colours, and its marker's.
struct Fill {
    std::uint8_t color;
    const char* rgb;
};
// The order here is also the legend's, from left to right.
constexpr Fill Fills[] = {{Blue, "#7aa5ff"}, {Yellow, "#fce94f"}, {White, "#ffffff"}};
constexpr const char* Marker = "#ff5252";
constexpr const char* Background = "#101010";
constexpr const char* Ink = "#e0e0e0";

// In pixels of the whole picture: the chart ends at x = 500 + 360 = 860 and the map at y = 50 +
// 470 = 520, above the credit's baseline at 550.
constexpr int MapLeft = 20, MapTop = 50, MapHeight = 470;
constexpr int ChartLeft = 500, ChartTop = 90, ChartWidth = 360, ChartHeight = 300;

const char* FillOf(std::uint8_t color) {
    for (const Fill& fill : Fills) {
        if (fill.color == color) return fill.rgb;
    }
    // A colour outside the table is filled like the background, leaving only the shape's thin
    // stroke to be seen.
    return Background;
}

// Going byte by byte suits UTF-8, where each byte of a longer character is 0x80 or above and so
// cannot be mistaken for one of these four.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '"') {
            escaped += "&quot;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Utf8Of(const std::string& shiftJis) {
    return EncodeTextOrMarks(shiftJis, OutputCharset::Utf8);
}

// The words in the picture's language, UTF-8: both, the Japanese first.
std::string Told(const Words& words, Language language) {
    if (language == Language::English) return words.english;
    if (language == Language::Japanese) return Utf8Of(words.japanese);
    const std::string japanese = Utf8Of(words.japanese);
    // Compared after the conversion, when both are UTF-8; equal texts are given once, not as a
    // pair.
    return japanese == words.english ? japanese : japanese + " / " + words.english;
}

// A coordinate to a tenth, its point a '.' whatever the locale's numbers.
std::string Number(double value) {
    // Only whole numbers are printed from here on, so no locale's decimal comma can get in: 12.36
    // becomes 124 tenths, then 12 and 4, then "12.4".
    const long tenths = std::lround(value * 10);
    const long whole = tenths / 10, tenth = tenths % 10;
    return std::to_string(whole) + "." + std::to_string(tenth < 0 ? -tenth : tenth);
}

// `y` is the baseline, and `anchor` says which part of the text lies at `x`: start, middle or end.
// No fill is written, so the text takes its colour from the element around it: Ink from the root,
// black in the group of province names.
void Text(std::string& svg, int x, int y, int size, std::string_view anchor,
          std::string_view text) {
    svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" font-size=\"" +
           std::to_string(size) + "\" text-anchor=\"" + std::string(anchor) + "\">" +
           Escaped(text) + "</text>\n";
}

// The provinces in their shapes, scaled from the map's grid into the picture's left part,
// the islands the history leaves out in grey; a province's name at its label point where its
// shape has room for it.
void Map(std::string& svg, const CampaignAnalysis& analysis, const Chapter& chapter,
         std::optional<std::uint8_t> me) {
    const ProvinceColors& colors = analysis.ColorsAt(chapter.lastTurn);
    // The chapter's changes are measured from the turn before it. Turns count from 1, so a chapter
    // that begins there is compared with turn 1 itself.
    const auto before =
        static_cast<std::uint16_t>(chapter.firstTurn > 1 ? chapter.firstTurn - 1 : 1);
    const ProvinceColors& start = analysis.ColorsAt(before);
    const double scale = double(MapHeight) / MapGridHeight();
    // Number keeps a single decimal, too coarse for a scale, so it is written a thousandfold with
    // an exponent: 0.4567 becomes 456.7e-3, not 0.5. Stroke widths are divided by the scale
    // because the group's transform multiplies them again; 0.8 is the width in the picture.
    svg += "<g transform=\"translate(" + std::to_string(MapLeft) + " " + std::to_string(MapTop) +
           ") scale(" + Number(scale * 1000) + "e-3)\" stroke=\"#202020\" stroke-width=\"" +
           Number(0.8 / scale) + "\" fill-rule=\"evenodd\" stroke-linejoin=\"round\">\n";
    for (std::size_t island = 0; island < IslandCount(); ++island) {
        svg += "<path class=\"island\" fill=\"#5a5a5a\" d=\"" + IslandPath(island) + "\"/>\n";
    }
    std::string outlines;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        const std::string path = ProvincePath(p);
        svg += "<path class=\"province\" data-index=\"" + std::to_string(p) + "\" fill=\"" +
               FillOf(colors[p]) + "\" d=\"" + path + "\"/>\n";
        // Outlined where the chapter moved it: into or out of the player's colour, or with no
        // colour known, into another; drawn over every fill.
        const bool moved = me ? (colors[p] == *me) != (start[p] == *me) : colors[p] != start[p];
        // With White as `me`, a province passing from Blue to Yellow gets no outline; without `me`
        // it does.
        if (moved) {
            outlines += "<path class=\"moved\" fill=\"none\" stroke=\"" + std::string(Marker) +
                        "\" stroke-width=\"" + Number(2.5 / scale) + "\" d=\"" + path + "\"/>\n";
        }
    }
    // The scaled group closes before the names, which are placed in picture pixels and so keep
    // their size of 9 whatever the map's scale.
    svg += outlines + "</g>\n";
    svg += "<g font-size=\"9\" text-anchor=\"middle\" fill=\"#000000\">\n";
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        std::string name = Utf8Of(std::string(ProvinceName(p)));
        // Leading spaces would count in the width below. A name of spaces alone becomes empty, as
        // npos erases all of it.
        name.erase(0, name.find_first_not_of(' '));
        const GridBox box = ProvinceBox(p);
        const double characters = static_cast<double>(name.size()) / 3;  // UTF-8 kanji
        // Three kanji are 9 bytes, so 3 characters, and need 3 * 9 + 2 = 29 px across and 11 px
        // down; in a smaller box the name is left out.
        if (box.Width() * scale < characters * 9 + 2 || box.Height() * scale < 11) continue;
        const GridPoint label = ProvinceLabelPoint(p);
        Text(svg, MapLeft + static_cast<int>(label.x * scale),
             MapTop + static_cast<int>(label.y * scale) + 3, 9, "middle", name);
    }
    svg += "</g>\n";
}

// Counts the provinces at the same turn as the map's fills, so the two agree. The entries stand
// 120 px apart, at x = 500, 620 and 740, on a baseline of 90 + 300 + 50 = 440.
void Legend(std::string& svg, const CampaignAnalysis& analysis, const Chapter& chapter,
            Language language) {
    const ColorCounts counts = CountColors(analysis.ColorsAt(chapter.lastTurn));
    int x = ChartLeft;
    const int y = ChartTop + ChartHeight + 50;
    for (const Fill& fill : Fills) {
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y - 11) +
               "\" width=\"14\" height=\"14\" fill=\"" + fill.rgb + "\"/>\n";
        const std::string label =
            Told(ColorWords(fill.color), language) + " " + std::to_string(counts.Of(fill.color));
        Text(svg, x + 20, y, 14, "start", label);
        x += 120;
    }
}

// The kokudaka on a log scale from the campaign's lowest figure above nothing to its peak,
// across all its seasons; the curve stops at the chapter's end.
void Chart(std::string& svg, const CampaignAnalysis& analysis, const Chapter& chapter,
           Language language) {
    const std::uint16_t turns = analysis.RecordedTurns();
    unsigned lowest = 0, highest = 1;
    // Takes in all recorded turns, not just the chapter's, so that the pictures of one campaign
    // share a scale and can be compared. While `lowest` is 0, no figure above nothing has been
    // found.
    for (std::uint16_t turn = 1; turn <= turns; ++turn) {
        const unsigned k = analysis.KokudakaAt(turn);
        highest = std::max(highest, k);
        if (k > 0 && (lowest == 0 || k < lowest)) lowest = k;
    }
    // If every figure was 0, `lowest` is raised to 1 here, which keeps the division below from
    // dividing by 0. `highest` starts at 1, so the ratio is at least 1 and `span` is not negative.
    lowest = std::max(1U, std::min(lowest, highest));
    const double span = std::log(double(highest) / lowest);
    const auto x = [&](std::uint16_t turn) {
        // With 61 turns, turn 1 falls at 500, turn 31 at 680 and turn 61 at 860. A single turn has
        // no interval to divide by and stays at the left edge.
        return ChartLeft + (turns > 1 ? double(turn - 1) * ChartWidth / (turns - 1) : 0.0);
    };
    const auto y = [&](unsigned k) {
        // With a lowest of 10 and a peak of 1000, a figure of 100 lies halfway: log 10 / log 100 =
        // 0.5, so y = 240. Zero has no logarithm and is put on the bottom line, where the lowest
        // figure lies too. If all figures above nothing are equal, `span` is 0 and they are drawn
        // at the top.
        const double share = span > 0 && k > 0
                                 ? std::log(double(std::max(k, lowest)) / lowest) / span
                                 : (k > 0 ? 1.0 : 0.0);
        return ChartTop + ChartHeight - share * ChartHeight;
    };
    // At least 2 px wide, or a chapter of one turn would have no width at all. Written before the
    // axes and the curve, it lies beneath them.
    svg += "<rect x=\"" + Number(x(chapter.firstTurn)) + "\" y=\"" + std::to_string(ChartTop) +
           "\" width=\"" + Number(std::max(2.0, x(chapter.lastTurn) - x(chapter.firstTurn))) +
           "\" height=\"" + std::to_string(ChartHeight) + "\" fill=\"#2a2a2a\"/>\n";
    svg += "<path d=\"M" + std::to_string(ChartLeft) + " " + std::to_string(ChartTop) + "V" +
           std::to_string(ChartTop + ChartHeight) + "H" + std::to_string(ChartLeft + ChartWidth) +
           "\" fill=\"none\" stroke=\"#808080\"/>\n";
    std::string points;
    for (std::uint16_t turn = 1; turn <= chapter.lastTurn; ++turn) {
        points +=
            (turn == 1 ? "M" : " L") + Number(x(turn)) + " " + Number(y(analysis.KokudakaAt(turn)));
    }
    svg +=
        "<path d=\"" + points + "\" fill=\"none\" stroke=\"" + Marker + "\" stroke-width=\"2\"/>\n";
    const std::string peak = Told(KokudakaWords(static_cast<int>(highest)), language);
    const std::string low = Told(KokudakaWords(static_cast<int>(lowest)), language);
    // The scale's ends inside the chart, clear of the map.
    Text(svg, ChartLeft + 6, ChartTop + 14, 12, "start", peak);
    Text(svg, ChartLeft + ChartWidth - 6, ChartTop + ChartHeight - 6, 12, "end", low);
    Text(svg, ChartLeft, ChartTop + ChartHeight + 18, 12, "start", std::to_string(YearOfTurn(1)));
    Text(svg, ChartLeft + ChartWidth, ChartTop + ChartHeight + 18, 12, "end",
         std::to_string(YearOfTurn(turns)));
    Text(svg, ChartLeft + ChartWidth / 2, ChartTop - 12, 14, "middle",
         Told(Say("picture.kokudaka_log"), language));
}

}  // namespace

std::string ChapterPictureSvg(const CampaignAnalysis& analysis, const Chapter& chapter,
                              std::optional<std::uint8_t> me, Language language) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(PictureWidth) + "\" height=\"" +
                      std::to_string(PictureHeight) + "\" viewBox=\"0 0 " +
                      std::to_string(PictureWidth) + " " + std::to_string(PictureHeight) +
                      "\" font-family=\"sans-serif\" fill=\"" + Ink + "\">\n";
    const std::string title = Told(ChapterNameWords(chapter), language);
    svg += "<title>" + Escaped(title) + "</title>\n";
    // In both languages whatever `language` is; the credit in the corner follows the reader's.
    svg += "<metadata>" + Escaped(Told(MapCreditWords(), Language::Both)) + "</metadata>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(Background) + "\"/>\n";
    Text(svg, MapLeft, 36, 20, "start", title);
    Map(svg, analysis, chapter, me);
    Legend(svg, analysis, chapter, language);
    Chart(svg, analysis, chapter, language);
    // The map's credit in the corner, as its licence asks.
    svg += "<text x=\"" + std::to_string(MapLeft) + "\" y=\"" + std::to_string(PictureHeight - 10) +
           "\" font-size=\"10\" fill=\"#a0a0a0\">" + Escaped(Told(MapCreditWords(), language)) +
           "</text>\n";
    svg += "</svg>\n";
    return svg;
}
