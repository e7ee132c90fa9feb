#include "campaign_compare.h"

#include <string>

#include "campaign_figures.h"
#include "wording.h"

namespace {

// A cell: "1541 (1607年 春)", "1607年 春", "12", or "-".
std::string Cell(const FigureValue& value, const Writing& writing) {
    if (!value.number) return value.turn ? writing(DateWords(*value.turn)) : "-";
    std::string text = std::to_string(*value.number);
    if (value.turn) {
        text += " (";
        text += writing(DateWords(*value.turn));
        text += ')';
    }
    return text;
}

}  // namespace

std::string FormatCampaignComparison(const std::array<ComparedCampaign, 2>& campaigns,
                                     const Writing& writing, std::optional<std::uint8_t> me) {
    std::string table;
    for (const ComparedCampaign& campaign : campaigns) {
        table += '\t';
        table += campaign.name;
    }
    table += '\n';
    for (const FigureRow& row :
         CompareCampaignFigures(*campaigns[0].analysis, *campaigns[1].analysis, me)) {
        table += writing(row.name);
        for (const FigureValue& value : row.values) {
            table += '\t';
            table += Cell(value, writing);
        }
        table += '\n';
    }
    return table;
}
