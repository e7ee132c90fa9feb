/*
 * Lays out the comparison of two campaigns as tab-separated text: a header of names, then one line
 * for each figure row that CompareCampaignFigures gives. Japanese wording is converted to the
 * output's charset, while English and numbers go in unchanged.
 */
#include "campaign_compare.h"

#include <string>

#include "campaign_figures.h"
#include "wording.h"

namespace {

// A turn in both languages: "1607年 春 / spring 1607".
std::string BothDates(std::uint16_t turn, const OutputCharset& charset) {
    const Words date = DateWords(turn);
    std::string text = EncodeTextOrMarks(date.japanese, charset);
    text += " / ";
    text += date.english;
    return text;
}

// A cell: "1541 (1607年 春 / spring 1607)", "1607年 春 / spring 1607", "12", or "-".
std::string Cell(const FigureValue& value, const OutputCharset& charset) {
    // Without a number the turn stands alone, or a dash if that is missing too; with both, the
    // turn follows in brackets.
    if (!value.number) return value.turn ? BothDates(*value.turn, charset) : "-";
    std::string text = std::to_string(*value.number);
    if (value.turn) {
        text += " (";
        text += BothDates(*value.turn, charset);
        text += ')';
    }
    return text;
}

}  // namespace

// Both analysis pointers must be set, as they are dereferenced unchecked. A tab or line break
// within a name would break the columns.
std::string FormatCampaignComparison(const std::array<ComparedCampaign, 2>& campaigns,
                                     const OutputCharset& charset, std::optional<std::uint8_t> me) {
    std::string table;
    for (const ComparedCampaign& campaign : campaigns) {
        // The tab comes before each name, which leaves the first header cell empty above the
        // figure names.
        table += '\t';
        table += campaign.name;
    }
    table += '\n';
    for (const FigureRow& row :
         CompareCampaignFigures(*campaigns[0].analysis, *campaigns[1].analysis, me)) {
        table += EncodeTextOrMarks(row.name.japanese, charset);
        table += " / ";
        table += row.name.english;
        for (const FigureValue& value : row.values) {
            table += '\t';
            table += Cell(value, charset);
        }
        table += '\n';
    }
    return table;
}
