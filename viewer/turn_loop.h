// The viewer on the process's console: the turn shown, then one step for each event of the
// console (keys, resizes, continues, the autoplay's ticks) until Esc or the end of input.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "console_input.h"
#include "program_texts.h"
#include "turn_record.h"
#include "turn_screen.h"

struct ViewerSetup {
    TurnLayout layout = TurnLayout::Grid;
    std::uint16_t startTurn = 1;
    std::optional<std::chrono::milliseconds> play;  // a step every so long
    // A campaign view: its keys, P in any case, the lines under the key line.
    bool campaign = false;
    std::optional<std::uint8_t> me;  // the player's colour, where said
};

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input,
               const ViewerSetup& setup = {});
