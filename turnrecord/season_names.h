// The four seasons' names, one table a language: Japanese as the screen writes them (Shift-JIS,
// as every text of the program stands) and English as the program's English texts use them.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 4> SeasonNamesShiftJis = {
    "\x8F\x74",  // 春 spring
    "\x89\xC4",  // 夏 summer
    "\x8F\x48",  // 秋 autumn
    "\x93\x7E",  // 冬 winter
};

inline constexpr std::array<std::string_view, 4> SeasonNamesEnglish = {"spring", "summer", "autumn",
                                                                       "winter"};
