// The 67 provinces' names in the order of the province-state rows: each a 6-byte Shift-JIS
// field six columns wide (two spaces and two kanji, or a direction kanji and two kanji).
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::size_t ProvinceNameBytes = 6;

// The name field of `province` (0..66), exactly ProvinceNameBytes bytes of Shift-JIS.
std::string_view ProvinceName(std::uint8_t province);

// The province's name in the Latin alphabet, as English texts write it ("Owari"; the parts of
// a divided province as "Kita-Mutsu", "Minami-Omi"), each its own: the two Awa are told apart
// by the prefecture each lies in today, "Awa (Chiba)" for 安房, "Awa (Tokushima)" for 阿波.
std::string_view ProvinceEnglishName(std::uint8_t province);
