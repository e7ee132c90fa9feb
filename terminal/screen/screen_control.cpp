#include "screen_control.h"

#include <charconv>
#include <string_view>

namespace {

constexpr char Esc = '\x1B';

// Each PC colour by name to its ANSI sequence (after ESC). Brown has no 16-colour
// counterpart and uses palette entry 94; light grey is bold white.
constexpr std::string_view ColorSequences[16] = {
    "[30m",       // 0 black
    "[34m",       // 1 blue
    "[32m",       // 2 green
    "[36m",       // 3 cyan
    "[31m",       // 4 red
    "[35m",       // 5 magenta
    "[38;5;94m",  // 6 brown
    "[1;37m",     // 7 light grey
    "[90m",       // 8 dark grey
    "[94m",       // 9 light blue
    "[92m",       // 10 light green
    "[96m",       // 11 light cyan
    "[91m",       // 12 light red
    "[95m",       // 13 light magenta
    "[93m",       // 14 yellow
    "[97m",       // 15 white
};

// The same colours behind the text (light grey, having no bold, as the 8-colour white).
constexpr std::string_view BackgroundSequences[16] = {
    "[40m",  "[44m",  "[42m",  "[46m",  "[41m",  "[45m",  "[48;5;94m", "[47m",
    "[100m", "[104m", "[102m", "[106m", "[101m", "[105m", "[103m",     "[107m",
};

}  // namespace

void AppendDecimal(std::string& screen, unsigned value) {
    char digits[10];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    screen.append(digits, end);
}

void SetTextColor(std::string& screen, std::uint8_t color) {
    if (color >= std::size(ColorSequences)) return;
    screen += Esc;
    screen += ColorSequences[color];
}

void MoveCursor(std::string& screen, std::uint8_t column, std::uint8_t row) {
    screen += Esc;
    screen += '[';
    AppendDecimal(screen, row);
    screen += ';';
    AppendDecimal(screen, column);
    screen += 'H';
}

void MoveToColumn(std::string& screen, std::uint8_t column) {
    screen += Esc;
    screen += '[';
    AppendDecimal(screen, column);
    screen += 'G';
}

void SetBackgroundColor(std::string& screen, std::uint8_t color) {
    if (color >= std::size(BackgroundSequences)) return;
    screen += Esc;
    screen += BackgroundSequences[color];
}

void SetDefaultBackground(std::string& screen) {
    screen += Esc;
    screen += "[49m";
}

void SetBlackBackground(std::string& screen) {
    screen += Esc;
    screen += "[40m";
}

void ClearScreen(std::string& screen) {
    screen += Esc;
    screen += "[2J";
    MoveCursor(screen, 1, 1);
}

void ClearToLineEnd(std::string& screen) {
    screen += Esc;
    screen += "[K";
}

void SetUnderline(std::string& screen, bool on) {
    screen += Esc;
    screen += on ? "[4m" : "[24m";
}

void SetReverse(std::string& screen, bool on) {
    screen += Esc;
    screen += on ? "[7m" : "[27m";
}
