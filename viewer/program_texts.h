// Every text the program shows, defined once in Shift-JIS and converted at start to the
// output charset, so drawing a screen only copies bytes.
#pragma once

#include <array>
#include <string>

#include "text_encoding.h"
#include "turn_record.h"

struct ProgramTexts {
    std::string instruction;  // the instruction screen's line
    std::string pressEnter;   // its prompt to press Enter
    std::string yearSuffix;   // after the year
    std::array<std::string, 4> seasonNames;
    std::string kokudakaLabel;
    std::string kokudakaUnit;
    std::string rankLabel;
    std::string keyLine;
    std::array<std::string, ProvinceCount> provinceNames;
};

ProgramTexts MakeProgramTexts(OutputCharset charset);
