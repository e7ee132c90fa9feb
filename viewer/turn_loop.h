// The viewer on the process's console: the turn shown, then one step for each event of the
// console (keys, resizes, continues) until Esc or the end of input.
#pragma once

#include "console_input.h"
#include "program_texts.h"
#include "turn_record.h"

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input);
