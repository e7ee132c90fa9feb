#include "campaign_keys.h"

#include <algorithm>

namespace {

// BIOS extended codes of the keys without a character.
constexpr std::uint8_t HomeCode = 71;
constexpr std::uint8_t UpCode = 72;
constexpr std::uint8_t PageUpCode = 73;
constexpr std::uint8_t LeftCode = 75;
constexpr std::uint8_t RightCode = 77;
constexpr std::uint8_t EndCode = 79;
constexpr std::uint8_t DownCode = 80;
constexpr std::uint8_t PageDownCode = 81;

struct ExtendedMove {
    std::uint8_t code;
    CampaignMove move;
};
constexpr ExtendedMove ExtendedMoves[] = {
    {RightCode, CampaignMove::NextSeason},     {LeftCode, CampaignMove::PreviousSeason},
    {DownCode, CampaignMove::NextYear},        {UpCode, CampaignMove::PreviousYear},
    {PageDownCode, CampaignMove::NextNotable}, {PageUpCode, CampaignMove::PreviousNotable},
    {HomeCode, CampaignMove::First},           {EndCode, CampaignMove::Last},
};

}  // namespace

CampaignMove CampaignKeys::Take(std::uint8_t code) {
    if (extended_) {
        extended_ = false;
        for (const ExtendedMove& entry : ExtendedMoves) {
            if (entry.code == code) return entry.move;
        }
        return CampaignMove::None;
    }
    if (code == 0) {
        extended_ = true;
        return CampaignMove::None;
    }
    return code == 'g' || code == 'G' ? CampaignMove::Ask : CampaignMove::None;
}

std::vector<std::uint16_t> NotableTurns(const CampaignAnalysis& analysis) {
    std::vector<std::uint16_t> turns;
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        if (analysis.RankAt(turn) != analysis.RankAt(static_cast<std::uint16_t>(turn - 1))) {
            turns.push_back(turn);
        }
    }
    if (const std::optional<TurningPoints> points = analysis.Turning()) {
        for (const std::optional<TurningPoint>& point :
             {std::optional(points->peakKokudaka), std::optional(points->bestRank),
              points->largestRise, points->largestFall, points->mostChanges}) {
            if (point) turns.push_back(point->turn);
        }
    }
    std::sort(turns.begin(), turns.end());
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
    return turns;
}

Words WhyNotable(const CampaignAnalysis& analysis, std::uint16_t turn) {
    // Shift-JIS; the comments give the text.
    struct Named {
        std::optional<TurningPoint> point;
        std::string_view japanese, english;
    };
    std::vector<Named> named;
    if (const std::optional<TurningPoints> points = analysis.Turning()) {
        named = {
            {points->peakKokudaka, "\x8D\xC5\x8D\x82\x82\xCC\x90\xCE\x8D\x82",
             "peak kokudaka"},  // 最高の石高
            {points->bestRank, "\x8D\xC5\x8D\x82\x82\xCC\x8F\x87\x88\xCA",
             "best rank"},  // 最高の順位
            {points->largestRise, "\x8D\xC5\x91\xE5\x82\xCC\x91\x9D\x89\xC1",
             "largest rise"},  // 最大の増加
            {points->largestFall, "\x8D\xC5\x91\xE5\x82\xCC\x8C\xB8\x8F\xAD",
             "largest fall"},  // 最大の減少
            {points->mostChanges, "\x8D\xC5\x91\xBD\x82\xCC\x95\xCF\x89\xBB",
             "most provinces changed"},  // 最多の変化
        };
    }
    Words why;
    const auto add = [&](std::string_view japanese, std::string_view english) {
        if (!why.english.empty()) {
            why.japanese += "\x81\x41";  // 、
            why.english += ", ";
        }
        why.japanese += japanese;
        why.english += english;
    };
    for (const Named& reason : named) {
        if (reason.point && reason.point->turn == turn) add(reason.japanese, reason.english);
    }
    if (turn >= 2 && turn <= analysis.RecordedTurns()) {
        const unsigned before = analysis.RankAt(static_cast<std::uint16_t>(turn - 1));
        const unsigned now = analysis.RankAt(turn);
        if (before != now) {
            const Words rank = RankChangeWords(before, now);
            add(rank.japanese, rank.english);
        }
    }
    return why;
}

std::optional<std::uint16_t> TurnAfter(CampaignMove move, std::uint16_t turn,
                                       std::uint16_t recordedTurns,
                                       const std::vector<std::uint16_t>& notable) {
    const std::uint16_t last = std::max<std::uint16_t>(recordedTurns, 1);
    switch (move) {
        case CampaignMove::NextSeason:
            if (turn >= last) return std::nullopt;
            return static_cast<std::uint16_t>(turn + 1);
        case CampaignMove::PreviousSeason:
            if (turn <= 1) return std::nullopt;
            return static_cast<std::uint16_t>(turn - 1);
        case CampaignMove::NextYear:
            if (turn >= last) return std::nullopt;
            return std::min<std::uint16_t>(static_cast<std::uint16_t>(turn + 4), last);
        case CampaignMove::PreviousYear:
            if (turn <= 1) return std::nullopt;
            return turn > 4 ? static_cast<std::uint16_t>(turn - 4) : std::uint16_t{1};
        case CampaignMove::NextNotable: {
            const auto next = std::upper_bound(notable.begin(), notable.end(), turn);
            if (next == notable.end()) return std::nullopt;
            return *next;
        }
        case CampaignMove::PreviousNotable: {
            const auto next = std::lower_bound(notable.begin(), notable.end(), turn);
            if (next == notable.begin()) return std::nullopt;
            return *(next - 1);
        }
        case CampaignMove::First:
            return std::uint16_t{1};
        case CampaignMove::Last:
            return last;
        case CampaignMove::None:
        case CampaignMove::Ask:
            break;
    }
    return turn;
}
