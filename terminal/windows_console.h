// Windows only: the console settings the program changes for its run (virtual-terminal
// processing, the output code page, the input mode) and puts back on every way out: return,
// exit, Ctrl+C and the window's closing.
#pragma once

#include <windows.h>

// Switches a console's output code page to UTF-8 for the rest of the run.
void SwitchConsoleOutputToUtf8();

// The input mode to put back on `input` at the end; ForgetConsoleInputMode once it is back.
void RememberConsoleInputMode(HANDLE input, DWORD mode);
void ForgetConsoleInputMode();
