/*
 * Pins the exact bytes that the screen functions append, comparing whole strings so that a stray
 * or missing byte fails. The functions append to whatever the string holds, so a test that reuses
 * one string clears it between calls.
 */
#include "screen_control.h"

#include <gtest/gtest.h>

namespace {

// Narrowed to a byte at the call, so only 0 to 255 arrive as given; 256 would wrap to 0.
std::string Color(unsigned color) {
    std::string screen;
    SetTextColor(screen, static_cast<std::uint8_t>(color));
    return screen;
}

TEST(SetTextColor, WritesTheSequenceOfEachPcColour) {
    // Indexed by PC colour number, whose order is not ANSI's: PC 1 is blue, SGR 34, while PC 4 is
    // red, SGR 31.
    const char* const expected[16] = {
        "\x1B[30m",      "\x1B[34m",   "\x1B[32m", "\x1B[36m", "\x1B[31m", "\x1B[35m",
        "\x1B[38;5;94m", "\x1B[1;37m", "\x1B[90m", "\x1B[94m", "\x1B[92m", "\x1B[96m",
        "\x1B[91m",      "\x1B[95m",   "\x1B[93m", "\x1B[97m",
    };
    for (unsigned color = 0; color < 16; ++color) EXPECT_EQ(Color(color), expected[color]) << color;
}

TEST(SetTextColor, WritesNothingOutsideTheTable) {
    EXPECT_EQ(Color(16), "");
    EXPECT_EQ(Color(255), "");
}

TEST(MapSequences, EachPcColourBehindTheTextTheTerminalsOwnBackgroundAndAColumn) {
    const char* const expected[16] = {
        "\x1B[40m",      "\x1B[44m",  "\x1B[42m",  "\x1B[46m",  "\x1B[41m",  "\x1B[45m",
        "\x1B[48;5;94m", "\x1B[47m",  "\x1B[100m", "\x1B[104m", "\x1B[102m", "\x1B[106m",
        "\x1B[101m",     "\x1B[105m", "\x1B[103m", "\x1B[107m",
    };
    // One step past the table: 16 must append nothing, and the conditional keeps expected[16] from
    // being read.
    for (unsigned color = 0; color < 17; ++color) {
        std::string screen;
        SetBackgroundColor(screen, static_cast<std::uint8_t>(color));
        EXPECT_EQ(screen, color < 16 ? expected[color] : "") << color;
    }
    std::string screen;
    SetDefaultBackground(screen);
    EXPECT_EQ(screen, "\x1B[49m");
    screen.clear();
    MoveToColumn(screen, 66);
    EXPECT_EQ(screen, "\x1B[66G");
}

TEST(MoveCursor, NamesTheRowFirstWithoutPadding) {
    std::string screen;
    MoveCursor(screen, 1, 1);
    // The bytes in decimal: ESC, [, 1, ;, 1, H.
    EXPECT_EQ(screen, std::string({27, 91, 49, 59, 49, 72}));
    screen.clear();
    MoveCursor(screen, 12, 3);
    EXPECT_EQ(screen, "\x1B[3;12H");
    screen.clear();
    MoveCursor(screen, 255, 100);
    EXPECT_EQ(screen, "\x1B[100;255H");
}

TEST(Clearing, ClearScreenHomesTheCursorAndClearToLineEndIsEraseLine) {
    std::string screen;
    ClearScreen(screen);
    // Erasing with 2J leaves the cursor where it was, so the homing sequence must follow.
    EXPECT_EQ(screen, "\x1B[2J\x1B[1;1H");
    screen.clear();
    ClearToLineEnd(screen);
    EXPECT_EQ(screen, "\x1B[K");
}

}  // namespace
