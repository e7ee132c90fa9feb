/*
 * Turns key codes into campaign moves and moves into turns. CampaignKeys holds the one piece of
 * state, whether an extended code is due; TurnAfter is a plain function of the turn, the number
 * recorded and the notable turns. NotableTurns and WhyNotable both read the moments of
 * ReviewCampaign, so given the same player's colour the turns stopped at are those that can be
 * explained.
 */
#include "campaign_keys.h"

#include <algorithm>

#include "campaign_review.h"
#include "key_codes.h"
#include "review_words.h"

namespace {

struct ExtendedMove {
    std::uint8_t code;
    CampaignMove move;
};
constexpr ExtendedMove ExtendedMoves[] = {
    {RightScanCode, CampaignMove::NextSeason},     {LeftScanCode, CampaignMove::PreviousSeason},
    {DownScanCode, CampaignMove::NextYear},        {UpScanCode, CampaignMove::PreviousYear},
    {PageDownScanCode, CampaignMove::NextNotable}, {PageUpScanCode, CampaignMove::PreviousNotable},
    {HomeScanCode, CampaignMove::First},           {EndScanCode, CampaignMove::Last},
};

}  // namespace

CampaignMove CampaignKeys::Take(std::uint8_t code) {
    // The flag is dropped whether or not the code is found, so an unknown extended code cannot
    // change how the next key is read. Letters are not tested here, as extended codes can equal
    // them: Down's 80 is also 'P'.
    if (extended_) {
        extended_ = false;
        for (const ExtendedMove& entry : ExtendedMoves) {
            if (entry.code == code) return entry.move;
        }
        return CampaignMove::None;
    }
    if (code == ExtendedKeyPrefix) {
        extended_ = true;
        return CampaignMove::None;
    }
    if (code == 'g' || code == 'G') return CampaignMove::Ask;
    return code == 'c' || code == 'C' ? CampaignMove::Compare : CampaignMove::None;
}

std::vector<std::uint16_t> NotableTurns(const CampaignAnalysis& analysis,
                                        std::optional<std::uint8_t> me) {
    std::vector<std::uint16_t> turns;
    for (const KeyMoment& moment : ReviewCampaign(analysis, me).moments) {
        turns.push_back(moment.turn);
    }
    return turns;
}

std::optional<NotableWords> WhyNotable(const CampaignAnalysis& analysis, std::uint16_t turn,
                                       std::optional<std::uint8_t> me) {
    const CampaignReview review = ReviewCampaign(analysis, me);
    const std::vector<KeyMoment>& moments = review.moments;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        if (moments[i].turn != turn) continue;
        // The first number is the moment's position, counted from 1; its place is its rank, so the
        // second of two can be ranked 1.
        return NotableWords{turn, KeyMomentPlaceWords(i + 1, moments.size(), moments[i].place),
                            KeyMomentWords(analysis, review, moments[i], me),
                            KeyMomentHeadlineWords(analysis, review, moments[i], me)};
    }
    return std::nullopt;
}

std::optional<std::uint16_t> TurnAfter(CampaignMove move, std::uint16_t turn,
                                       std::uint16_t recordedTurns,
                                       const std::vector<std::uint16_t>& notable) {
    // With nothing recorded the last turn counts as 1, so First and Last still lead to a turn.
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
            // A year is four turns, cut at the last: from 18 of 20 it leads to 20, not 22.
            return std::min<std::uint16_t>(static_cast<std::uint16_t>(turn + 4), last);
        case CampaignMove::PreviousYear:
            if (turn <= 1) return std::nullopt;
            // Tested before subtracting, because turns are unsigned: 3 - 4 cast back would be
            // 65535.
            return turn > 4 ? static_cast<std::uint16_t>(turn - 4) : std::uint16_t{1};
        case CampaignMove::NextNotable: {
            // Both searches need `notable` in ascending order. This one passes over `turn` itself:
            // with 4 and 9, turn 4 leads to 9.
            const auto next = std::upper_bound(notable.begin(), notable.end(), turn);
            if (next == notable.end()) return std::nullopt;
            return *next;
        }
        case CampaignMove::PreviousNotable: {
            // Finds the first notable turn not before `turn`, so the one ahead of it is strictly
            // earlier: with 4 and 9, turn 9 leads to 4 and turn 4 to nothing.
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
        case CampaignMove::Compare:
            break;
    }
    // These moves stay on the turn; nullopt would mean a blocked step and its beep.
    return turn;
}
