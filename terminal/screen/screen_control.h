// Colour, cursor and clearing by ANSI escape sequences. Each operation appends its bytes to
// the screen being built; the screen is written out in one piece by the output writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Classic PC text-mode colour numbers.
inline constexpr std::uint8_t Blue = 1;
inline constexpr std::uint8_t Green = 2;
inline constexpr std::uint8_t Yellow = 14;
inline constexpr std::uint8_t White = 15;

// Colours 0..15; any other number appends nothing and leaves the colour as it was.
void SetTextColor(std::string& screen, std::uint8_t color);
// 1-based; the sequence names the row first.
void MoveCursor(std::string& screen, std::uint8_t column, std::uint8_t row);
// 1-based, on the cursor's row (CHA).
void MoveToColumn(std::string& screen, std::uint8_t column);
// A black background, for terminals whose own background is light (the colours above stay
// as they are).
void SetBlackBackground(std::string& screen);
// Colours 0..15 behind the text, for the map's half blocks; any other number appends nothing.
void SetBackgroundColor(std::string& screen, std::uint8_t color);
// The terminal's own background again (SGR 49).
void SetDefaultBackground(std::string& screen);
// Clears the whole screen and homes the cursor.
void ClearScreen(std::string& screen);
void ClearToLineEnd(std::string& screen);
// Underlines what follows, or ends the underline (SGR 4 and 24).
void SetUnderline(std::string& screen, bool on);
// Reverse video on or off (SGR 7 and 27).
void SetReverse(std::string& screen, bool on);
// Appends `value` in decimal, no padding.
void AppendDecimal(std::string& screen, unsigned value);

inline constexpr std::string_view LineBreak = "\r\n";
// SGR 0: the terminal's own colours again, written on every way out. A constant rather than
// an append, since signal handlers write it as it stands.
inline constexpr std::string_view AttributeReset = "\x1B[0m";
