// Key codes two ways, for comparing them: as the key reader gives them for a key the Windows
// console reports (its own virtual-key and scan codes, with Shift, Ctrl and Alt held), and as
// the terminal decoder and the key reader give them for the bytes a terminal sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PcKey {
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Insert,
    Delete,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Tab,
    Enter,
    Backspace,
    Space,
    Escape,
    LetterA,
    LetterD,
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const Modifiers&) const = default;
};

struct KeyPress {
    PcKey key;
    Modifiers modifiers;
};

std::string Describe(const KeyPress& press);

// The codes for the key pressed on a console: modifier key-downs, the key's key-down and
// key-up, the modifiers' key-ups.
std::vector<int> ConsoleCodes(const KeyPress& press);

// The codes for bytes a terminal sent, the input ending after them.
std::vector<int> TerminalCodes(std::string_view bytes);

// xterm's modifier parameter (2 Shift, 3 Alt, 4 Shift+Alt, 5 Ctrl, ... 8 all three).
Modifiers ModifiersOfParameter(int parameter);
