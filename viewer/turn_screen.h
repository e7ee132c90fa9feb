// The screen of one turn: date, kokudaka and rank, the province grid coloured by state and
// the key line, drawn in place from the home position as one string of bytes.
#pragma once

#include <cstdint>
#include <string>

#include "program_texts.h"
#include "turn_record.h"

// Appends the whole screen of (year, season) to `screen`. Expects white to be the current
// colour, and leaves it white.
void DrawTurnScreen(std::string& screen, const TurnRecord& record, const ProgramTexts& texts,
                    std::uint16_t year, std::uint8_t season);
