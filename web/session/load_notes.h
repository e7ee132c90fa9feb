// What the page says of a history that loaded, over its header: a file longer than a turn
// history, of which only the history's bytes are shown; a history with no recorded turn; and a
// link that names a turn past the campaign's end, whose last turn is shown instead. Shift-JIS,
// as every text of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wording.h"

// The notes for a file of `size` bytes with `recordedTurns` recorded, opened at `linkedTurn`
// where a link named one; none where there is nothing to say.
std::vector<Words> LoadNotesWords(std::uintmax_t size, std::uint16_t recordedTurns,
                                  std::optional<std::uint32_t> linkedTurn);
