// Files named as a heading or a column shows them: by their names, and where two names are
// alike (the game's file is always TURN.BIN) by as much of their paths as tells them apart.
#pragma once

#include <string>
#include <vector>

// For each of `paths`, the shortest end of it (the same number of parts for all) that no other
// path given ends with; the same path given twice is named alike. Shown as ShownWord shows a
// word, so no name writes a sequence to the terminal.
std::vector<std::string> ShownNames(const std::vector<std::string>& paths);
