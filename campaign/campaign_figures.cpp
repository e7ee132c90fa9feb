/*
 * Builds a comparison table by defining each row once, as two labels and a function from an
 * analysis to a value, and running that function on both campaigns. Rows makes the list in display
 * order, CompareCampaignFigures evaluates it, and FigureValueWords turns a single value into text.
 * A campaign without a recorded turn gives 0 turns and otherwise empty values rather than an
 * error, so both columns keep the same rows.
 */
#include "campaign_figures.h"

#include <algorithm>
#include <functional>
#include <string>

#include "province_colors.h"

namespace {

using Figure = std::function<FigureValue(const CampaignAnalysis&)>;

struct Row {
    const char* japanese;  // Shift-JIS
    const char* english;
    Figure figure;
};

// The first turn whose figure `reached` holds.
std::optional<std::uint16_t> FirstTurn(const CampaignAnalysis& analysis,
                                       const std::function<bool(std::uint16_t)>& reached) {
    // Tried in order from the start, so a later fall back below the mark does not matter.
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        if (reached(turn)) return turn;
    }
    return std::nullopt;
}

FigureValue Number(long long value) {
    return {value, std::nullopt};
}

// The functions stored in the rows outlive this call, so the factories below capture by copy; a
// reference to a local here would dangle.
std::vector<Row> Rows(std::optional<std::uint8_t> me) {
    const auto last = [](const CampaignAnalysis& a) { return a.RecordedTurns(); };
    const auto recorded = [](const CampaignAnalysis& a) { return a.RecordedTurns() > 0; };
    const auto atLastTurn = [=](std::uint8_t color) {
        return Figure([=](const CampaignAnalysis& a) {
            // Checked first, since ColorsAt(0) would throw. An empty value is not a count of 0,
            // which means no province had that colour.
            if (!recorded(a)) return FigureValue{};
            const ProvinceColors& colors = a.ColorsAt(last(a));
            return Number(std::count(colors.begin(), colors.end(), color));
        });
    };
    const auto kokudakaAt = [=](bool atLast) {
        return Figure([=](const CampaignAnalysis& a) {
            if (!recorded(a)) return FigureValue{};
            return Number(ManKoku(static_cast<int>(a.KokudakaAt(atLast ? last(a) : 1))));
        });
    };
    const auto firstAtKokudaka = [](unsigned man) {
        return Figure([=](const CampaignAnalysis& a) {
            return FigureValue{std::nullopt, FirstTurn(a, [&](std::uint16_t t) {
                                   // man counts 10,000 koku and the record thousands, hence the
                                   // factor: 100 asks for a stored 1000, which 990 misses and 1005
                                   // meets.
                                   return a.KokudakaAt(t) >= man * 10;
                               })};
        });
    };
    const auto firstAtRank = [](unsigned rank) {
        return Figure([=](const CampaignAnalysis& a) {
            // At or below, as a lower rank is better: a jump from 12 to 8 counts as reaching 10.
            return FigureValue{std::nullopt,
                               FirstTurn(a, [&](std::uint16_t t) { return a.RankAt(t) <= rank; })};
        });
    };
    std::vector<Row> rows = {
        {"\x8B\x4C\x98\x5E", "turns recorded",  // 記録
         [](const CampaignAnalysis& a) { return Number(a.RecordedTurns()); }},
        {"\x90\xCE\x8D\x82\x20\x8D\xC5\x8F\x89", "first kokudaka (man-koku)",  // 石高 最初
         kokudakaAt(false)},
        {"\x90\xCE\x8D\x82\x20\x8D\xC5\x8C\xE3", "last kokudaka (man-koku)",  // 石高 最後
         kokudakaAt(true)},
        {"\x90\xCE\x8D\x82\x20\x8D\xC5\x8D\x82", "peak kokudaka (man-koku)",  // 石高 最高
         [](const CampaignAnalysis& a) {
             // The turn is chosen by the stored figure: if 1004 came first and 1005 later, both
             // shown as 100, the later turn would be given.
             const std::optional<TurningPoints> points = a.Turning();
             if (!points) return FigureValue{};
             return FigureValue{ManKoku(points->peakKokudaka.value), points->peakKokudaka.turn};
         }},
        {"\x8F\x87\x88\xCA\x20\x8D\xC5\x8D\x82", "best rank",  // 順位 最高
         [](const CampaignAnalysis& a) {
             const std::optional<TurningPoints> points = a.Turning();
             if (!points) return FigureValue{};
             return FigureValue{points->bestRank.value, points->bestRank.turn};
         }},
        {"\x8D\xC5\x8C\xE3\x20\x90\xC2", "blue at the end", atLastTurn(Blue)},      // 最後 青
        {"\x8D\xC5\x8C\xE3\x20\x89\xA9", "yellow at the end", atLastTurn(Yellow)},  // 最後 黄
        {"\x8D\xC5\x8C\xE3\x20\x94\x92", "white at the end", atLastTurn(White)},    // 最後 白
    };
    // Pushed at this point so that it follows the colour counts and precedes the rows of first
    // turns; without me the row is left out.
    if (me) {
        rows.push_back({"\x8D\xC5\x8C\xE3\x20\x8E\xA9\x95\xAA\x82\xCC\x8D\x91",  // 最後 自分の国
                        "yours at the end", atLastTurn(*me)});
    }
    rows.push_back({"100\x96\x9C\x90\xCE\x20\x93\x9E\x92\x42", "first at 1,000,000 koku",
                    firstAtKokudaka(100)});  // 100万石 到達
    rows.push_back({"500\x96\x9C\x90\xCE\x20\x93\x9E\x92\x42", "first at 5,000,000 koku",
                    firstAtKokudaka(500)});
    rows.push_back({"1000\x96\x9C\x90\xCE\x20\x93\x9E\x92\x42", "first at 10,000,000 koku",
                    firstAtKokudaka(1000)});
    rows.push_back(
        {"10\x88\xCA\x20\x93\x9E\x92\x42", "first at rank 10", firstAtRank(10)});  // 10位 到達
    rows.push_back({"1\x88\xCA\x20\x93\x9E\x92\x42", "first at rank 1", firstAtRank(1)});
    return rows;
}

}  // namespace

std::vector<FigureRow> CompareCampaignFigures(const CampaignAnalysis& first,
                                              const CampaignAnalysis& second,
                                              std::optional<std::uint8_t> me) {
    std::vector<FigureRow> table;
    for (const Row& row : Rows(me)) {
        table.push_back({{row.japanese, row.english}, {row.figure(first), row.figure(second)}});
    }
    return table;
}

Words FigureValueWords(const FigureValue& value) {
    // Presence is tested, not value, so a number of 0 is printed as 0.
    if (!value.number && !value.turn) return {"-", "-"};
    if (!value.turn) return {std::to_string(*value.number), std::to_string(*value.number)};
    const Words date = DateWords(*value.turn);
    if (!value.number) return date;
    // For 100 at turn 3 the English text is 100 (autumn 1551); both languages share the number and
    // the brackets.
    const auto withDate = [&](const std::string& when) {
        std::string text = std::to_string(*value.number);
        text += " (";
        text += when;
        text += ')';
        return text;
    };
    return {withDate(date.japanese), withDate(date.english)};
}
