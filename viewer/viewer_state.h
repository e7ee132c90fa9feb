// Where the viewing stands (the turn shown, the turns recorded, its year and season) and the
// keys every view knows: what the turn steps, the autoplay and the campaign views all share,
// so that none of them needs another to move the turn.
#pragma once

#include <cstdint>

#include "key_codes.h"
#include "turn_record.h"

struct ViewerState {
    std::uint16_t Turn = 1;  // 1 is spring of the first year
    std::uint16_t RecordedTurns = 0;
    std::uint16_t Year = FirstYear;
    std::uint8_t Season = 0;
};

ViewerState StartViewerState(const TurnRecord& record);

// Shows `turn` (1 is spring of the first year) from now on; the caller keeps it between 1 and
// the last turn that may be shown.
void GoToTurn(ViewerState& state, std::uint16_t turn);
