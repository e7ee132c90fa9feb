// The program from start to end, once the platform has handed over the first argument:
// the start colour, then either the instruction screen or the history file's turns.
#pragma once

// Returns the exit status; a failed file or console operation raises an InOutError.
int RunProgram(const char* path);
