// The viewer on the process's console: its keys, its screen and its beep, in a loop that
// blocks for each key; a resize or a continue redraws at once.
#pragma once

#include "console_input.h"
#include "program_texts.h"
#include "turn_record.h"

// Runs on the console opened at start until Esc or the end of input.
void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input);
