// Windows only: the console settings the program changes for its run (virtual-terminal
// processing, the output code page, the input mode) and puts back on every way out: return,
// exit, Ctrl+C and the window's closing. Each change is registered before it is made and
// forgotten only once it is undone; the control handler, which runs on a thread of its own,
// takes turns with the main thread's drawing, so it never gives the console back in the
// middle of a screen, and no screen is drawn after it.
#pragma once

#include <windows.h>

#include <string_view>

#include "console_replay.h"

// Switches a console's output code page to UTF-8 for the rest of the run; a failure raises
// an InOutError.
void SwitchConsoleOutputToUtf8();

// Sets the input mode of the console `input`, to be put back to `saved` at the end; a
// failure raises an InOutError, with nothing left registered.
void ChangeConsoleInputMode(HANDLE input, DWORD saved, DWORD mode);
// Puts the input mode back now and forgets it.
void RestoreConsoleInputMode();

// Draws `bytes` (the program's escape sequences, and text in the console's output code page)
// on the console `output` with the console's own calls: colours as character attributes,
// the cursor placed, lines and the window filled with blanks. What the program does where
// virtual-terminal processing cannot be turned on. A failure raises an InOutError.
void DrawThroughConsoleApi(HANDLE output, ConsoleReplay& replay, std::string_view bytes);
