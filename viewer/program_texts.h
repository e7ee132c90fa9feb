// Every text the program shows, converted at start to the output charset, so drawing a screen
// only copies bytes: the game's own in Shift-JIS, the program's from its catalogues.
#pragma once

#include <array>
#include <string>

#include "text_encoding.h"
#include "turn_record.h"
#include "writing.h"

struct ProgramTexts {
    OutputCharset charset;               // what the texts below are written in
    Language language = Language::Both;  // of what the program adds to the game's screen
    std::string instruction;             // the instruction screen's line
    std::string pressEnter;              // its prompt to press Enter
    std::string yearSuffix;              // after the year
    std::array<std::string, 4> seasonNames;
    std::string kokudakaLabel;
    std::string kokudakaUnit;
    std::string rankLabel;
    std::string keyLine;
    std::array<std::string, ProvinceCount> provinceNames;
    // The campaign views' lines: the keys beyond the key line, an entry each (a key's name,
    // what it does); a turn without a change; the question of g and what a turn it cannot go
    // to is called.
    std::array<std::string, 6> campaignKeys;
    std::string noChange;
    std::string askPrompt;
    std::string askInvalid;

    // The reader's language and the output's charset, for the texts worded as they are shown.
    Writing Writer() const { return {language, charset}; }
};

// The texts in `charset`, or in UTF-8 when `charset` cannot hold them all; what the program
// adds to the game's screen in `language`.
ProgramTexts MakeProgramTexts(const OutputCharset& charset, Language language = Language::Both);
