// Loading the program's one record from the file named on the command line, block by block,
// through the platform's file calls.
#pragma once

#include "turn_record.h"

// Reads the first TurnRecordFileBytes bytes of `path` into the program's record, block by
// block. The first failing step raises an InOutError; nothing after it is read.
void LoadTurnRecord(const char* path);

// The program's record: all zeros until LoadTurnRecord has run, read-only afterwards.
const TurnRecord& LoadedTurnRecord();
