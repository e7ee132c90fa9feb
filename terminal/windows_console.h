// Windows only: the console output settings the program changes for its run (virtual-terminal
// processing, the output code page) and puts back on every way out.
#pragma once

// Switches a console's output code page to UTF-8 for the rest of the run.
void SwitchConsoleOutputToUtf8();
