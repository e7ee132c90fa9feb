// The keys of the campaign views (--map, --at, --play): besides Space, Backspace, Esc and P,
// the arrows step a season (Right, Left) or a year (Down, Up), Page Down and Page Up go to the
// next and previous notable turn (a turning point of the campaign or a change of the player's
// rank), Home and End to the first and last recorded turn, and g asks for a turn. The key
// reader gives a key without a character as 0 and then its extended code (PC BIOS codes).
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
    Ask,  // g: ask for a turn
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

// The turns PgDn and PgUp stop at, in order: the turning points and every turn whose rank
// differs from the turn before.
std::vector<std::uint16_t> NotableTurns(const CampaignAnalysis& analysis);

// Why `turn` is notable, in Japanese (Shift-JIS) and English: the turning points it is, by
// name, and its rank's change ("最大の増加、順位 21→7 (↑14)" / "largest rise, rank 21 to 7
// (up 14)"); empty for a turn that is none.
Words WhyNotable(const CampaignAnalysis& analysis, std::uint16_t turn);

// Where `move` leads from `turn`; nullopt where it cannot move (an end: the beep).
std::optional<std::uint16_t> TurnAfter(CampaignMove move, std::uint16_t turn,
                                       std::uint16_t recordedTurns,
                                       const std::vector<std::uint16_t>& notable);
