/*
 * Builds the comparison as tab-separated text: a heading row of the campaigns' names, then a line
 * for each row from CompareCampaignFigures.
 */
#include "campaign_compare.h"

#include <string>

#include "campaign_figures.h"
#include "wording.h"

std::string FormatCampaignComparison(const std::array<ComparedCampaign, 2>& campaigns,
                                     const Writing& writing, std::optional<std::uint8_t> me) {
    std::string table;
    for (const ComparedCampaign& campaign : campaigns) {
        // A tab before each name leaves the first heading cell empty, above the column of figure
        // names.
        table += '\t';
        table += campaign.name;
    }
    table += '\n';
    for (const FigureRow& row :
         CompareCampaignFigures(*campaigns[0].analysis, *campaigns[1].analysis, me)) {
        table += writing(row.name);
        for (const FigureValue& value : row.values) {
            table += '\t';
            table += writing(FigureValueWords(value));
        }
        table += '\n';
    }
    return table;
}
