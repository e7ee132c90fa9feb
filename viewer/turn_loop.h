// The main loop: show a turn, wait for a key, step a season forward (Space) or back
// (Backspace) within the recorded turns, beep at either end, and leave on Esc.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "console_input.h"
#include "turn_display.h"
#include "turn_record.h"

inline constexpr std::uint8_t SpaceKey = 32;
inline constexpr std::uint8_t BackspaceKey = 8;
inline constexpr std::uint8_t EscapeKeyCode = 27;

struct ViewerState {
    std::uint16_t Turn = 1;  // 1 is spring of the first year
    std::uint16_t RecordedTurns = 0;
    std::uint16_t Year = FirstYear;
    std::uint8_t Season = 0;
};

// What the loop talks to, besides the display, so it can run against a real console or a
// script.
struct ViewerPorts {
    std::function<std::optional<std::uint8_t>()> readKey;  // nullopt: input ended
    std::function<void()> beep;
};

ViewerState StartViewerState(const TurnRecord& record);

// Acts on one key code; false when the key ends the viewing.
bool HandleKey(ViewerState& state, std::uint8_t key, const std::function<void()>& beep);

// Draws and steps until Esc or the end of input; leaves the last screen as drawn.
void RunViewerLoop(ViewerState& state, TurnDisplay& display, const ViewerPorts& ports);

// The loop on the process's console (opened at start): its keys, its screen and its beep; a
// resize or a continue redraws at once.
void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input);
