#include "shapes_map.h"

#include <algorithm>
#include <array>
#include <vector>

#include "campaign_analysis.h"
#include "catalogue.h"
#include "province_colors.h"
#include "province_raster.h"
#include "review_words.h"
#include "screen_control.h"
#include "turn_queries.h"
#include "typed_text.h"
#include "wording.h"

namespace {

constexpr int MapColumns = ShapesMapColumns;
constexpr int LegendColumn = ShapesLegendColumn;
constexpr std::size_t LegendColumns = ShapesScreenColumns - LegendColumn;
constexpr std::uint8_t IslandColor = 8;  // dark grey
constexpr std::uint8_t NoColor = 0xFE;   // the sea: the screen's own background

// Half blocks where the charset has them: a cell of the raster a column wide and half a row
// high. Without them a cell is two columns by a row, so the raster is half as fine.
struct Drawing {
    bool halfBlocks;
};

Drawing DrawingFor(const OutputCharset& charset) {
    return {charset == OutputCharset::Utf8};
}

// Made once, the first time it is drawn: only the one the charset asks for.
const ProvinceRaster& RasterFor(const Drawing& drawing) {
    if (drawing.halfBlocks) {
        static const ProvinceRaster fine = RasterizeProvinces(MapColumns, 2 * ShapesMapRows);
        return fine;
    }
    static const ProvinceRaster coarse = RasterizeProvinces(MapColumns / 2, ShapesMapRows);
    return coarse;
}

// The colours written so far, so that a sequence goes out only where one changes.
class Pen {
  public:
    Pen(std::string& screen, bool blackBackground)
        : screen_(screen), blackBackground_(blackBackground) {}

    void Use(std::uint8_t foreground, std::uint8_t background) {
        if (foreground != foreground_ && foreground != NoColor) {
            SetTextColor(screen_, foreground);
            foreground_ = foreground;
        }
        if (background != background_) {
            if (background != NoColor) {
                SetBackgroundColor(screen_, background);
            } else if (blackBackground_) {
                SetBlackBackground(screen_);
            } else {
                SetDefaultBackground(screen_);
            }
            background_ = background;
        }
    }

  private:
    std::string& screen_;
    bool blackBackground_;
    std::uint8_t foreground_ = White;
    std::uint8_t background_ = NoColor;
};

// A changed province's label point: "*", or with the player's colour said "+" for a gain
// and "-" for a loss.
char MarkCharacter(ProvinceMark mark) {
    switch (mark) {
        case ProvinceMark::Changed:
            return '*';
        case ProvinceMark::Gained:
            return '+';
        case ProvinceMark::Lost:
            return '-';
        default:
            return 0;
    }
}

struct Marked {
    std::array<char, ProvinceCount> marks{};
    std::vector<ProvinceChange> changes;
};

Marked MarksAt(const TurnRecord& record, std::uint16_t year, std::uint8_t season,
               const ProvinceColors& colors, const MapMarks& marks) {
    const ProvinceColors before = MarkedAgainst(record, year, season, marks);
    Marked marked;
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        marked.marks[p] = MarkCharacter(MarkOf(before[p], colors[p], marks.me));
        if (before[p] != colors[p]) marked.changes.push_back({p, before[p], colors[p]});
    }
    return marked;
}

std::uint8_t ColorOfCell(std::int8_t cell, const ProvinceColors& colors) {
    if (cell >= 0) return colors[static_cast<std::size_t>(cell)];
    return cell == RasterIsland ? IslandColor : NoColor;
}

// One row of the map, from the west edge to its last land; a label point's mark in black on
// its province's colour.
void DrawMapRow(std::string& screen, Pen& pen, const Drawing& drawing, int row,
                const ProvinceColors& colors, const std::vector<char>& markAt) {
    const ProvinceRaster& raster = RasterFor(drawing);
    const int top = drawing.halfBlocks ? 2 * row : row;
    const auto colorAt = [&](int x, int y) { return ColorOfCell(raster.At(x, y), colors); };
    int end = raster.width;
    while (end > 0 && colorAt(end - 1, top) == NoColor &&
           (!drawing.halfBlocks || colorAt(end - 1, top + 1) == NoColor)) {
        --end;
    }
    for (int x = 0; x < end; ++x) {
        const std::uint8_t upper = colorAt(x, top);
        const std::uint8_t lower = drawing.halfBlocks ? colorAt(x, top + 1) : upper;
        const char mark = markAt[static_cast<std::size_t>(row * raster.width + x)];
        if (mark != 0) {
            pen.Use(0, upper != NoColor ? upper : lower);
            screen += mark;
            if (!drawing.halfBlocks) screen += ' ';
        } else if (upper == lower) {
            pen.Use(NoColor, upper);
            screen += drawing.halfBlocks ? " " : "  ";
        } else if (upper == NoColor) {
            pen.Use(lower, NoColor);
            screen += "▄";
        } else {
            pen.Use(upper, lower);
            screen += "▀";
        }
    }
    // The rest of the row in the screen's own background.
    pen.Use(NoColor, NoColor);
}

// Each legend row's text and its colour; rows past the list are empty.
struct LegendLine {
    std::string text;
    std::uint8_t color = White;
};

// The map data's credit in English (it is all ASCII), broken at spaces into lines of the
// legend's width.
std::vector<std::string> CreditLines() {
    std::vector<std::string> lines(1);
    const std::string credit = MapCreditWords().english;
    std::string_view rest = credit;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > LegendColumns) {
            lines.emplace_back();
        }
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
    }
    return lines;
}

// The words in the reader's language where they fit the legend, else the Japanese alone (the
// shorter), else nothing.
std::string Fitted(const Words& words, const Writing& writing) {
    const std::string told = writing(words);
    if (TextColumns(told, writing.charset) <= LegendColumns) return told;
    if (writing.language != Language::Both) return "";
    const std::string japanese = Writing{Language::Japanese, writing.charset}(words);
    return TextColumns(japanese, writing.charset) <= LegendColumns ? japanese : "";
}

std::vector<LegendLine> Legend(const ProvinceColors& colors, const Marked& marked,
                               const MapMarks& marks, const ProgramTexts& texts) {
    const Writing writing = texts.Writer();
    std::vector<LegendLine> lines;
    const ColorCounts counts = CountColors(colors);
    LegendLine tally;
    for (const std::uint8_t color : {Blue, Yellow, White}) {
        if (!tally.text.empty()) tally.text += "  ";
        tally.text += writing(ColorWords(color)) + " " + std::to_string(counts.Of(color));
    }
    lines.push_back(std::move(tally));
    lines.emplace_back();
    const Words heading =
        marks.against ? Say("view.shapes.changed_since", {{"date", DateWords(*marks.against)}})
                      : Say("view.shapes.changed");
    lines.push_back({Fitted(heading, writing), White});
    const std::vector<std::string> credit = CreditLines();
    const std::size_t room = ShapesMapRows - lines.size() - credit.size() - 1;
    if (marked.changes.empty()) lines.push_back({texts.noChange, White});
    for (std::size_t i = 0; i < marked.changes.size(); ++i) {
        const ProvinceChange& change = marked.changes[i];
        if (i + 1 == room && marked.changes.size() > room) {
            const std::string more = std::to_string(marked.changes.size() - i);
            lines.push_back({writing(Say("view.shapes.more", {{"n", Same(more)}})), White});
            break;
        }
        const char mark = marked.marks[change.province];
        const std::string words = Fitted(ChangeWords(change, marks.me), writing);
        lines.push_back({mark != 0 ? std::string(1, mark) + " " + words : "  " + words, change.to});
    }
    lines.resize(ShapesMapRows - credit.size());
    for (const std::string& line : credit) lines.push_back({line, IslandColor});
    return lines;
}

}  // namespace

void DrawShapesMap(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                   std::uint16_t year, std::uint8_t season, const MapMarks& marks,
                   bool blackBackground) {
    const Drawing drawing = DrawingFor(texts.charset);
    const ProvinceRaster& raster = RasterFor(drawing);
    const ProvinceColors colors = ShownProvinceColors(record, year, season);
    const Marked marked = MarksAt(record, year, season, colors, marks);
    // Each label point's cell, as a row of the screen holds it.
    const int rows = ShapesMapRows;
    std::vector<char> markAt(static_cast<std::size_t>(rows * raster.width), 0);
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (marked.marks[p] == 0) continue;
        const GridPoint cell = raster.CellOf(ProvinceLabelPoint(p));
        const int row = drawing.halfBlocks ? cell.y / 2 : cell.y;
        markAt[static_cast<std::size_t>(row * raster.width + cell.x)] = marked.marks[p];
    }
    const std::vector<LegendLine> legend = Legend(colors, marked, marks, texts);
    Pen pen(screen, blackBackground);
    for (int row = 0; row < rows; ++row) {
        DrawMapRow(screen, pen, drawing, row, colors, markAt);
        const LegendLine& line = legend[static_cast<std::size_t>(row)];
        MoveToColumn(screen, LegendColumn);
        pen.Use(line.text.empty() ? NoColor : line.color, NoColor);
        screen += line.text;
        // Its text changes with the turn: a shorter one must not leave the rest behind.
        ClearToLineEnd(screen);
        screen += LineBreak;
    }
    pen.Use(White, NoColor);
}
