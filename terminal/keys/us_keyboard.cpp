#include "us_keyboard.h"

#include "key_codes.h"

namespace {

struct KeyCap {
    std::uint8_t plain;    // character without Shift
    std::uint8_t shifted;  // character with Shift
    std::uint16_t scanCode;
    std::uint16_t virtualKey;
};

// The printable keys of the US layout, letters aside.
constexpr KeyCap SymbolKeys[] = {
    {'1', '!', 0x02, '1'},   {'2', '@', 0x03, '2'},  {'3', '#', 0x04, '3'},
    {'4', '$', 0x05, '4'},   {'5', '%', 0x06, '5'},  {'6', '^', 0x07, '6'},
    {'7', '&', 0x08, '7'},   {'8', '*', 0x09, '8'},  {'9', '(', 0x0A, '9'},
    {'0', ')', 0x0B, '0'},   {'-', '_', 0x0C, 0xBD}, {'=', '+', 0x0D, 0xBB},
    {'[', '{', 0x1A, 0xDB},  {']', '}', 0x1B, 0xDD}, {';', ':', 0x27, 0xBA},
    {'\'', '"', 0x28, 0xDE}, {'`', '~', 0x29, 0xC0}, {'\\', '|', 0x2B, 0xDC},
    {',', '<', 0x33, 0xBC},  {'.', '>', 0x34, 0xBE}, {'/', '?', 0x35, 0xBF},
    {' ', ' ', 0x39, 0x20},
};

// Scan codes of the letters a to z.
constexpr std::uint8_t LetterScanCodes[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// Control characters that are keys of their own rather than Ctrl with a letter.
struct ControlKey {
    std::uint8_t byte;
    ConsoleEvent event;
};

ConsoleEvent KeyDown(std::uint16_t virtualKey, std::uint16_t scanCode, std::uint8_t character,
                     std::uint32_t controlState) {
    ConsoleEvent event;
    event.virtualKey = virtualKey;
    event.scanCode = scanCode;
    event.character = character;
    event.controlState = controlState;
    return event;
}

const ControlKey ControlKeys[] = {
    {0x00, KeyDown('2', 0x03, 0x00, LeftCtrlPressed)},                  // Ctrl+@
    {0x08, KeyDown(0x08, 0x0E, 0x08, 0)},                               // Backspace
    {0x09, KeyDown(0x09, 0x0F, 0x09, 0)},                               // Tab
    {0x0A, KeyDown(0x0D, 0x1C, 0x0A, LeftCtrlPressed)},                 // Ctrl+Enter
    {0x0D, KeyDown(0x0D, 0x1C, 0x0D, 0)},                               // Enter
    {0x1C, KeyDown(0xDC, 0x2B, 0x1C, LeftCtrlPressed)},                 // Ctrl+backslash
    {0x1D, KeyDown(0xDD, 0x1B, 0x1D, LeftCtrlPressed)},                 // Ctrl+]
    {0x1E, KeyDown('6', 0x07, 0x1E, LeftCtrlPressed | ShiftPressed)},   // Ctrl+^
    {0x1F, KeyDown(0xBD, 0x0C, 0x1F, LeftCtrlPressed | ShiftPressed)},  // Ctrl+_
    {0x7F, KeyDown(0x08, 0x0E, 0x08, 0)},                               // DEL: Backspace
};

ConsoleEvent PrintableKey(std::uint8_t byte) {
    if (byte >= 'a' && byte <= 'z') {
        return KeyDown(byte - 'a' + 'A', LetterScanCodes[byte - 'a'], byte, 0);
    }
    if (byte >= 'A' && byte <= 'Z') {
        return KeyDown(byte, LetterScanCodes[byte - 'A'], byte, ShiftPressed);
    }
    for (const KeyCap& key : SymbolKeys) {
        if (key.plain == byte) return KeyDown(key.virtualKey, key.scanCode, byte, 0);
        if (key.shifted == byte) return KeyDown(key.virtualKey, key.scanCode, byte, ShiftPressed);
    }
    return KeyDown(0, 0, byte, 0);
}

// A key of the cursor block: no character, enhanced.
ConsoleEvent CursorKey(std::uint16_t virtualKey, std::uint16_t scanCode) {
    return KeyDown(virtualKey, scanCode, 0, EnhancedKey);
}

struct LetterKey {
    std::uint8_t letter;
    ConsoleEvent event;
};

const LetterKey CursorLetters[] = {
    {'A', CursorKey(0x26, UpScanCode)},                // Up
    {'B', CursorKey(0x28, DownScanCode)},              // Down
    {'C', CursorKey(0x27, RightScanCode)},             // Right
    {'D', CursorKey(0x25, LeftScanCode)},              // Left
    {'H', CursorKey(0x24, HomeScanCode)},              // Home
    {'F', CursorKey(0x23, EndScanCode)},               // End
    {'E', KeyDown(0x0C, KeypadCentreScanCode, 0, 0)},  // keypad 5 without Num Lock
};

ConsoleEvent ShiftedFunctionKey(int index) {
    ConsoleEvent key = FunctionKey(index);
    key.controlState |= ShiftPressed;
    return key;
}

struct NumberKey {
    int number;
    ConsoleEvent event;
};

const NumberKey TildeKeys[] = {
    {1, CursorKey(0x24, HomeScanCode)},      // Home
    {2, CursorKey(0x2D, InsertScanCode)},    // Insert
    {3, CursorKey(0x2E, DeleteScanCode)},    // Delete
    {4, CursorKey(0x23, EndScanCode)},       // End
    {5, CursorKey(0x21, PageUpScanCode)},    // Page Up
    {6, CursorKey(0x22, PageDownScanCode)},  // Page Down
    {7, CursorKey(0x24, HomeScanCode)},      // Home (rxvt)
    {8, CursorKey(0x23, EndScanCode)},       // End (rxvt)
    {11, FunctionKey(1)},
    {12, FunctionKey(2)},
    {13, FunctionKey(3)},
    {14, FunctionKey(4)},
    {15, FunctionKey(5)},
    {17, FunctionKey(6)},
    {18, FunctionKey(7)},
    {19, FunctionKey(8)},
    {20, FunctionKey(9)},
    {21, FunctionKey(10)},
    {23, FunctionKey(11)},
    {24, FunctionKey(12)},
    // The VT220's F13 to F20, which rxvt and the Linux console send for Shift+F3 to Shift+F10
    // (their Shift+F1 and Shift+F2 are the same bytes as F11 and F12, and stay those).
    {25, ShiftedFunctionKey(3)},
    {26, ShiftedFunctionKey(4)},
    {28, ShiftedFunctionKey(5)},
    {29, ShiftedFunctionKey(6)},
    {31, ShiftedFunctionKey(7)},
    {32, ShiftedFunctionKey(8)},
    {33, ShiftedFunctionKey(9)},
    {34, ShiftedFunctionKey(10)},
};

}  // namespace

ConsoleEvent FunctionKey(int index) {
    // F1 to F10 are scan codes 0x3B to 0x44; F11 and F12 sit apart at 0x57 and 0x58.
    const std::uint16_t scanCode = index <= 10 ? 0x3A + index : 0x4C + index;
    return KeyDown(static_cast<std::uint16_t>(0x6F + index), scanCode, 0, 0);
}

ConsoleEvent EscapeKey() {
    return KeyDown(0x1B, 0x01, 0x1B, 0);
}

ConsoleEvent KeyForByte(std::uint8_t byte) {
    for (const ControlKey& key : ControlKeys) {
        if (key.byte == byte) return key.event;
    }
    if (byte >= 1 && byte <= 26) {
        // Ctrl with a letter sends the letter's position in the alphabet.
        return KeyDown('A' + byte - 1, LetterScanCodes[byte - 1], byte, LeftCtrlPressed);
    }
    return PrintableKey(byte);
}

std::optional<ConsoleEvent> KeyForCursorLetter(std::uint8_t letter) {
    for (const LetterKey& key : CursorLetters) {
        if (key.letter == letter) return key.event;
    }
    return std::nullopt;
}

std::optional<ConsoleEvent> KeyForFunctionLetter(std::uint8_t letter) {
    if (letter >= 'P' && letter <= 'S') return FunctionKey(letter - 'P' + 1);
    return std::nullopt;
}

std::optional<ConsoleEvent> KeyForTildeNumber(int number) {
    for (const NumberKey& key : TildeKeys) {
        if (key.number == number) return key.event;
    }
    return std::nullopt;
}
