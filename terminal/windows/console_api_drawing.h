// Windows only: the program's screens drawn on a console that cannot read escape sequences
// (the legacy console), through the console's own calls.
#pragma once

#include <windows.h>

#include <string_view>

#include "console_replay.h"

// Draws `bytes` (the program's escape sequences, and text in the console's output code page)
// on the console `output` with the console's own calls: colours as character attributes,
// the cursor placed, lines and the window filled with blanks. What the program does where
// virtual-terminal processing cannot be turned on. A failure raises an InOutError.
void DrawThroughConsoleApi(HANDLE output, ConsoleReplay& replay, std::string_view bytes);
