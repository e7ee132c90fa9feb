// The whole history as CSV (RFC 4180: comma-separated, CRLF rows): a header row, then one row
// per recorded turn in order, with the texts in the charset of the program's texts.
#pragma once

#include <string>

#include "program_texts.h"
#include "turn_record.h"

// Columns: year, season (0-3), season name, the unshown word, kokudaka as stored (thousands of
// koku) and as shown (man-koku), rank, then the state (0-3) of each province under its name.
std::string FormatHistoryCsv(const TurnRecord& record, const ProgramTexts& texts);
