// What each key of a US keyboard reports as a console key-down event: virtual-key code, scan
// code, character and Shift/Ctrl state, looked up by the byte or the sequence a terminal sends.
#pragma once

#include <cstdint>
#include <optional>

#include "console_event.h"

// The key that sends `byte` on its own (not ESC): characters, control characters, bytes >= 128.
ConsoleEvent KeyForByte(std::uint8_t byte);

// The Esc key itself.
ConsoleEvent EscapeKey();

// Cursor and keypad keys named by a sequence's final letter (A B C D H F E).
std::optional<ConsoleEvent> KeyForCursorLetter(std::uint8_t letter);

// F1 to F4 named by a sequence's final letter (P Q R S).
std::optional<ConsoleEvent> KeyForFunctionLetter(std::uint8_t letter);

// Keys sent as ESC [ n ~: Home, Insert, Delete, End, page keys, F1 to F12.
std::optional<ConsoleEvent> KeyForTildeNumber(int number);

// The function key F1..F12 (`index` 1..12).
ConsoleEvent FunctionKey(int index);
