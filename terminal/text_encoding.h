// Chooses the output character set at start and converts the program's Shift-JIS texts to it.
// Shift-JIS goes out untouched; any other terminal gets UTF-8 with the same characters and
// the same column widths (a kanji two columns).
#pragma once

#include <string>
#include <string_view>

enum class OutputCharset { ShiftJis, Utf8 };

// True for the names Shift-JIS goes by (Shift_JIS, SJIS, CP932, Windows-31J, ...), in any
// case and with any punctuation.
bool IsShiftJisCodeset(std::string_view codeset);

// The codeset part of a locale name: "SJIS" from "ja_JP.SJIS@cjk"; empty when it has none.
std::string_view CodesetOfLocaleName(std::string_view localeName);

// The charset the user's terminal shows, from the locale (POSIX) or the console (Windows).
OutputCharset ChooseOutputCharset();

// `shiftJis` in `charset`, converted by the platform's own converter.
std::string EncodeText(std::string_view shiftJis, OutputCharset charset);
