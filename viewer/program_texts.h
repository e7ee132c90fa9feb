// Every text the program shows, defined once in Shift-JIS and converted at start to the
// output charset, so drawing a screen only copies bytes.
#pragma once

#include <array>
#include <string>

#include "text_encoding.h"
#include "turn_record.h"

struct ProgramTexts {
    OutputCharset charset;    // what the texts below are written in
    std::string instruction;  // the instruction screen's line
    std::string pressEnter;   // its prompt to press Enter
    std::string yearSuffix;   // after the year
    std::array<std::string, 4> seasonNames;
    std::string kokudakaLabel;
    std::string kokudakaUnit;
    std::string rankLabel;
    std::string keyLine;
    // The too-small notice in Japanese: its title, then after the size needed, the words
    // before the current size and after it.
    std::string sizeNoticeTitle;
    std::string sizeNoticeNeeds;
    std::string sizeNoticeEnd;
    // The line under the key line while playing: the seconds a season go between the two
    // parts; then the lines while paused and at the end.
    std::string playingBefore;
    std::string playingAfter;
    std::string pausedLine;
    std::string finishedLine;
    std::array<std::string, ProvinceCount> provinceNames;
    // The campaign views' lines: the keys beyond the key line, an entry each (a key's name,
    // what it does in Japanese and in English); a turn without a change; the question of g
    // and what a turn it cannot go to is called; the note while the map does not fit, before
    // and after the size it needs.
    std::array<std::string, 6> campaignKeys;
    std::string noChange;
    std::string askPrompt;
    std::string askInvalid;
    std::string mapNoteBefore;
    std::string mapNoteAfter;
};

// The texts in `charset`, or in UTF-8 when `charset` cannot hold them all.
ProgramTexts MakeProgramTexts(const OutputCharset& charset);
