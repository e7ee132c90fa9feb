// Stepping through the recorded turns: Space a season forward, Backspace a season back, a
// beep at either end, Esc to leave. Driven one key code at a time, so the blocking loop on a
// console and a page driven by events take the same steps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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

ViewerState StartViewerState(const TurnRecord& record);

// Acts on one key code; false when the key ends the viewing.
bool HandleKey(ViewerState& state, std::uint8_t key, const std::function<void()>& beep);

// One step: acts on a key code and shows the turn it leads to. False when the key ends the
// viewing; the last screen then stays as drawn.
bool StepViewer(ViewerState& state, TurnDisplay& display, std::uint8_t key,
                const std::function<void()>& beep);

// What the blocking loop talks to, besides the display, so it can run against a real
// console or a script.
struct ViewerPorts {
    std::function<std::optional<std::uint8_t>()> readKey;  // nullopt: input ended
    std::function<void()> beep;
};

// Shows the current turn, then steps until Esc or the end of input.
void RunViewerLoop(ViewerState& state, TurnDisplay& display, const ViewerPorts& ports);
