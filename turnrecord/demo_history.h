// The bundled demo history, an invented campaign. A daimyo starts with two provinces in spring
// 1551, grows into neighbouring ones with the odd loss, climbs the ranking, and the record
// ends in 1608 so that the end of the history can be reached.
#pragma once

#include <cstdint>
#include <vector>

#include "turn_record.h"

// The file's bytes, the same on every build: TurnRecordFileBytes of them.
std::vector<std::uint8_t> MakeDemoHistory();
