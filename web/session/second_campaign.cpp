/*
 * Decodes a turn history, analyses it and writes the result as JSON, and also lays two analyses
 * out as one table. The constructor does the decoding and analysing, so Json only reads finished
 * results: TurnFigures gives the numbers, and the colours and worded lines follow. All JSON is
 * built by appending to one string, so each loop must place its own commas.
 */
#include "second_campaign.h"

#include "campaign_figures.h"
#include "catalogue.h"
#include "page_json.h"
#include "province_colors.h"
#include "wording.h"

namespace {

// "記録は 40 季まで" / "recorded to turn 40": what a campaign says past its last turn.
Words RecordedToWords(unsigned turns) {
    return Say("second.recorded_to", {{"n", Same(std::to_string(turns))}});
}

}  // namespace

// The charts read this flat list by position, so the order within a turn is fixed: blue comes
// before yellow and white. Turns count from 1. The division drops the remainder, so a stored 8425
// becomes 842.
std::vector<std::uint16_t> TurnFigures(const CampaignAnalysis& analysis) {
    std::vector<std::uint16_t> figures;
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        const ColorCounts counts = CountColors(analysis.ColorsAt(turn));
        figures.insert(figures.end(), {static_cast<std::uint16_t>(analysis.KokudakaAt(turn) / 10U),
                                       static_cast<std::uint16_t>(analysis.RankAt(turn)),
                                       static_cast<std::uint16_t>(counts.blue),
                                       static_cast<std::uint16_t>(counts.yellow),
                                       static_cast<std::uint16_t>(counts.white)});
    }
    return figures;
}

// Members initialise in the order the class declares them, so record_ is decoded before analysis_
// is built from it. Declaring them the other way round would analyse an unbuilt record.
SecondCampaign::SecondCampaign(std::span<const std::uint8_t> bytes)
    : record_(DecodeTurnRecord(bytes)), analysis_(record_) {}

std::string SecondCampaign::Json() const {
    std::string json = "{\"turns\":";
    json += std::to_string(analysis_.RecordedTurns());
    json += ",\"figures\":[";
    bool first = true;
    for (const std::uint16_t figure : TurnFigures(analysis_)) {
        if (!first) json += ',';
        first = false;
        json += std::to_string(figure);
    }
    json += "],\"colours\":[";
    for (std::uint16_t turn = 1; turn <= analysis_.RecordedTurns(); ++turn) {
        for (const std::uint8_t color : analysis_.ColorsAt(turn)) {
            // The last character tells whether a colour has been written yet: only the first
            // follows the bracket. This holds across turns, giving one unbroken list, and no turns
            // gives an empty one.
            if (json.back() != '[') json += ',';
            json += std::to_string(color);
        }
    }
    json += "],\"lines\":";
    json += FigureWordsJson(analysis_);
    json += ",\"recordedTo\":";
    json += WordsJson(RecordedToWords(analysis_.RecordedTurns()));
    json += '}';
    return json;
}

std::string CampaignFiguresJson(const CampaignAnalysis& first, const CampaignAnalysis& second,
                                std::optional<std::uint8_t> me) {
    std::string json = "{\"rows\":[";
    bool firstRow = true;
    for (const FigureRow& row : CompareCampaignFigures(first, second, me)) {
        if (!firstRow) json += ',';
        firstRow = false;
        json += "{\"name\":";
        json += WordsJson(row.name);
        json += ",\"values\":[";
        // The two values keep the order of the arguments, first campaign then second.
        json += WordsJson(FigureValueWords(row.values[0]));
        json += ',';
        json += WordsJson(FigureValueWords(row.values[1]));
        json += "]}";
    }
    json += "]}";
    return json;
}
