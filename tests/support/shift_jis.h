// Tests write the program's Shift-JIS texts as readable UTF-8: ShiftJis("万石") is the bytes the
// program holds for 万石, converted by the platform's own converter, not by the program's tables.
#pragma once

#include <string>
#include <string_view>

// Throws std::invalid_argument where Shift-JIS has no such character.
std::string ShiftJis(std::string_view utf8);

// `utf8` in the charset named `codeset` ("EUC-JP", ...), by the platform's own converter;
// throws std::invalid_argument where it cannot hold it.
std::string InCodeset(std::string_view utf8, const char* codeset);
