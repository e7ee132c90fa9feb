// Windows only: the console settings the program changes for its run (virtual-terminal
// processing, the output code page, the input mode) and puts back on every way out: return,
// exit, Ctrl+C and the window's closing. Each change is registered before it is made and
// forgotten only once it is undone; the control handler, which runs on a thread of its own,
// takes turns with the main thread's drawing, so it never gives the console back in the
// middle of a screen, and no screen is drawn after it.
#pragma once

#include <windows.h>

#include <string_view>

// Registers the giving back (an exit hook, a control handler) when either standard handle is
// a console, and readies a console's output: virtual-terminal processing, or where that
// cannot be turned on, drawing through the console's own calls. A failure raises an
// InOutError.
void TakeConsole();
bool OutputIsConsole();

// Switches a console's output code page to UTF-8 for the rest of the run; a failure raises
// an InOutError.
void SwitchConsoleOutputToUtf8();

// Sets the input mode of the console `input`, to be put back to `saved` at the end; a
// failure raises an InOutError, with nothing left registered.
void ChangeConsoleInputMode(HANDLE input, DWORD saved, DWORD mode);
// Puts the input mode back now and forgets it.
void RestoreConsoleInputMode();

// Draws a screen on the console in turn with the control handler: `bytes` through `write`
// (which returns 0 or the error) where the console reads sequences, cell by cell where it does
// not; nothing once the handler has given the console back.
void DrawOnConsole(std::string_view bytes, DWORD (*write)(std::string_view));
// The console's own colours again, for whatever is written after the program.
void ResetConsoleColours();
