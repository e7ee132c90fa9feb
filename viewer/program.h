// The program from start to end, once the command line is parsed: help, version, the CSV
// export, or the start colour and then either the instruction screen or the history's turns.
#pragma once

#include "command_line.h"

inline constexpr int UsageExitStatus = 2;

// Returns the exit status; a failed file or console operation raises an InOutError.
int RunProgram(const Command& command);
