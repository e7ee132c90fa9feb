// The keys of the campaign views (--map, --at, --play): besides Space, Backspace, Esc and P,
// the arrows step a season (Right, Left) or a year (Down, Up), Page Down and Page Up go to the
// next and previous key moment of the campaign, Home and End to the first and last recorded turn,
// g asks for a turn, and c keeps the turn shown to compare the turns after it with. The key reader
// gives a key without a character as 0 and then its extended code (PC BIOS codes).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "campaign_analysis.h"
#include "wording.h"

enum class CampaignMove : std::uint8_t {
    None,  // no move of its own: the key acts as in any view
    NextSeason,
    PreviousSeason,
    NextYear,
    PreviousYear,
    NextNotable,
    PreviousNotable,
    First,
    Last,
    Ask,      // g: ask for a turn
    Compare,  // c: keep the turn shown to compare the next ones with, or stop comparing
};

// Pairs the reader's codes into keys: a 0 announces an extended code.
class CampaignKeys {
  public:
    // The move `code` makes; None also for the 0 that announces an extended code, and for
    // every code that is no campaign key.
    CampaignMove Take(std::uint8_t code);
    // True while the last code was a 0 whose extended code has not come yet.
    bool Announced() const { return extended_; }

  private:
    bool extended_ = false;
};

// The turns PgDn and PgUp stop at, in order: the campaign's key moments (campaign_review.h).
std::vector<std::uint16_t> NotableTurns(const CampaignAnalysis& analysis,
                                        std::optional<std::uint8_t> me);

// The key moment at `turn`: which it is ("転機 2/5（1位）" / "key moment 2 of 5, ranked 1") and
// what it did (review_words.h), in Japanese (Shift-JIS) and English.
struct NotableWords {
    std::uint16_t turn;
    Words place;
    Words sentence;
    Words headline;  // the sentence in short
};
// nullopt for a turn that is no key moment.
std::optional<NotableWords> WhyNotable(const CampaignAnalysis& analysis, std::uint16_t turn,
                                       std::optional<std::uint8_t> me);

// Where `move` leads from `turn`; nullopt where it cannot move (an end: the beep).
std::optional<std::uint16_t> TurnAfter(CampaignMove move, std::uint16_t turn,
                                       std::uint16_t recordedTurns,
                                       const std::vector<std::uint16_t>& notable);
