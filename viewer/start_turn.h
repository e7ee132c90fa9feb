// The turn a viewing starts at, as the user names it with --at or g: every form the program
// writes a turn in reads back to it. A turn's number ("99", or "99/228" as the status line
// writes it), a year (its spring), a year and season ("1570-summer", "1570-2", "summer 1570",
// "1570年 夏", "1570年夏" or "1570年  夏" in the locale's characters), "first" or "last".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "program_texts.h"
#include "usage_message.h"

struct StartTurn {
    enum class Kind : std::uint8_t { First, Last, Season, Number };
    Kind kind = Kind::First;
    std::uint16_t year = 0;  // for a Season
    std::uint8_t season = 0;
    std::uint16_t turn = 0;  // for a Number
    bool operator==(const StartTurn&) const = default;
};

// nullopt when `text` names no turn. Seasons by number count from 1 (1570-1 is spring), as the
// CSV numbers them; by name in English (any case; fall is autumn) or as the screen writes them.
std::optional<StartTurn> ParseStartTurn(std::string_view text, const ProgramTexts& texts);

// The turn to show, between 1 and the last that may be shown (turn 1 even when nothing is
// recorded, as the viewer shows it then); nullopt when the named turn is not recorded.
std::optional<std::uint16_t> ResolveStartTurn(const StartTurn& start, std::uint16_t recordedTurns);

// The usage error for a turn that is not recorded, `shownText` as typed (ShownWord): "1700 is
// outside the recorded turns, spring 1551 to winter 1607". No mistake in the words typed, so
// no pointer to the help.
UsageMessage OutsideRecordedTurns(std::string shownText, std::uint16_t recordedTurns);
