#include "campaign_compare.h"

#include <algorithm>
#include <functional>

#include "province_colors.h"
#include "wording.h"

namespace {

// A figure of one campaign in words; nullopt where the campaign has none (no turn recorded,
// or never reached).
using Figure = std::function<std::optional<std::string>(const CampaignAnalysis&)>;

struct Row {
    const char* japanese;  // Shift-JIS
    const char* english;
    Figure figure;
};

std::string Number(long long value) {
    return std::to_string(value);
}

// "1541 (1607年 春 / spring 1607)": a value and the turn it was at.
std::string ValueWhen(long long value, std::uint16_t turn, const OutputCharset& charset) {
    const Words date = DateWords(turn);
    std::string text = Number(value);
    text += " (";
    text += EncodeTextOrMarks(date.japanese, charset);
    text += " / ";
    text += date.english;
    text += ')';
    return text;
}

// The first turn whose figure `reached` holds.
std::optional<std::uint16_t> FirstTurn(const CampaignAnalysis& analysis,
                                       const std::function<bool(std::uint16_t)>& reached) {
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        if (reached(turn)) return turn;
    }
    return std::nullopt;
}

std::optional<std::string> DateOf(std::optional<std::uint16_t> turn, const OutputCharset& charset) {
    if (!turn) return std::nullopt;
    const Words date = DateWords(*turn);
    std::string text = EncodeTextOrMarks(date.japanese, charset);
    text += " / ";
    text += date.english;
    return text;
}

std::vector<Row> Rows(const OutputCharset& charset, std::optional<std::uint8_t> me) {
    const auto last = [](const CampaignAnalysis& a) { return a.RecordedTurns(); };
    const auto recorded = [](const CampaignAnalysis& a) { return a.RecordedTurns() > 0; };
    const auto atLastTurn = [=](std::uint8_t color) {
        return Figure([=](const CampaignAnalysis& a) -> std::optional<std::string> {
            if (!recorded(a)) return std::nullopt;
            const ProvinceColors& colors = a.ColorsAt(last(a));
            return Number(std::count(colors.begin(), colors.end(), color));
        });
    };
    const auto firstAtKokudaka = [=](unsigned man) {
        return Figure([=](const CampaignAnalysis& a) {
            return DateOf(
                FirstTurn(a, [&](std::uint16_t t) { return a.KokudakaAt(t) >= man * 10; }),
                charset);
        });
    };
    const auto firstAtRank = [=](unsigned rank) {
        return Figure([=](const CampaignAnalysis& a) {
            return DateOf(FirstTurn(a, [&](std::uint16_t t) { return a.RankAt(t) <= rank; }),
                          charset);
        });
    };
    std::vector<Row> rows = {
        {"\x8B\x4C\x98\x5E", "turns recorded",  // 記録
         [](const CampaignAnalysis& a) { return std::optional(Number(a.RecordedTurns())); }},
        {"\x90\xCE\x8D\x82\x20\x8D\xC5\x8F\x89", "first kokudaka (man-koku)",  // 石高 最初
         [=](const CampaignAnalysis& a) -> std::optional<std::string> {
             if (!recorded(a)) return std::nullopt;
             return Number(ManKoku(static_cast<int>(a.KokudakaAt(1))));
         }},
        {"\x90\xCE\x8D\x82\x20\x8D\xC5\x8C\xE3", "last kokudaka (man-koku)",  // 石高 最後
         [=](const CampaignAnalysis& a) -> std::optional<std::string> {
             if (!recorded(a)) return std::nullopt;
             return Number(ManKoku(static_cast<int>(a.KokudakaAt(last(a)))));
         }},
        {"\x90\xCE\x8D\x82\x20\x8D\xC5\x8D\x82", "peak kokudaka (man-koku)",  // 石高 最高
         [=](const CampaignAnalysis& a) -> std::optional<std::string> {
             const std::optional<TurningPoints> points = a.Turning();
             if (!points) return std::nullopt;
             return ValueWhen(ManKoku(points->peakKokudaka.value), points->peakKokudaka.turn,
                              charset);
         }},
        {"\x8F\x87\x88\xCA\x20\x8D\xC5\x8D\x82", "best rank",  // 順位 最高
         [=](const CampaignAnalysis& a) -> std::optional<std::string> {
             const std::optional<TurningPoints> points = a.Turning();
             if (!points) return std::nullopt;
             return ValueWhen(points->bestRank.value, points->bestRank.turn, charset);
         }},
        {"\x8D\xC5\x8C\xE3\x20\x90\xC2", "blue at the end", atLastTurn(Blue)},      // 最後 青
        {"\x8D\xC5\x8C\xE3\x20\x89\xA9", "yellow at the end", atLastTurn(Yellow)},  // 最後 黄
        {"\x8D\xC5\x8C\xE3\x20\x94\x92", "white at the end", atLastTurn(White)},    // 最後 白
    };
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

std::string FormatCampaignComparison(const std::array<ComparedCampaign, 2>& campaigns,
                                     const OutputCharset& charset, std::optional<std::uint8_t> me) {
    std::string table;
    for (const ComparedCampaign& campaign : campaigns) {
        table += '\t';
        table += campaign.name;
    }
    table += '\n';
    for (const Row& row : Rows(charset, me)) {
        table += EncodeTextOrMarks(row.japanese, charset);
        table += " / ";
        table += row.english;
        for (const ComparedCampaign& campaign : campaigns) {
            table += '\t';
            table += row.figure(*campaign.analysis).value_or("-");
        }
        table += '\n';
    }
    return table;
}
