// The codes the key reader gives, as a PC's BIOS gave them: a key with a character gives its
// code; a key without one gives 0 and then its scan code (set 1), which is also what the
// console reports for the key. Every part of the program names keys by these.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t BackspaceKey = 0x08;
inline constexpr std::uint8_t EnterKey = 0x0D;
inline constexpr std::uint8_t EscapeKeyCode = 0x1B;
inline constexpr std::uint8_t SpaceKey = 0x20;
// What most terminals send for Backspace, which a text being typed also takes as an erase.
inline constexpr std::uint8_t DeleteCharacter = 0x7F;
// The 0 that announces a scan code.
inline constexpr std::uint8_t ExtendedKeyPrefix = 0x00;

// Scan codes of the cursor block, which the keypad's keys share without Num Lock.
inline constexpr std::uint8_t HomeScanCode = 0x47;
inline constexpr std::uint8_t UpScanCode = 0x48;
inline constexpr std::uint8_t PageUpScanCode = 0x49;
inline constexpr std::uint8_t LeftScanCode = 0x4B;
inline constexpr std::uint8_t KeypadCentreScanCode = 0x4C;  // keypad 5
inline constexpr std::uint8_t RightScanCode = 0x4D;
inline constexpr std::uint8_t EndScanCode = 0x4F;
inline constexpr std::uint8_t DownScanCode = 0x50;
inline constexpr std::uint8_t PageDownScanCode = 0x51;
inline constexpr std::uint8_t InsertScanCode = 0x52;
inline constexpr std::uint8_t DeleteScanCode = 0x53;
