/*
 * Feeds escape sequences to ConsoleReplay and compares the resulting console calls, or the
 * attributes it ends with, against the expected ones. RecordedConsole stands in for the console
 * and logs its calls in order, so a test also sees a write that comes too early or with the wrong
 * colours. A replay keeps its colours between calls, so each case and each split point starts with
 * a new one.
 */
#include "console_replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every call as a line of text, so a test reads like the console's log.
class RecordedConsole : public CellConsole {
  public:
    std::vector<std::string> calls;

    void WriteText(std::string_view text, CellAttributes attributes) override {
        calls.push_back(Hex(attributes) + " '" + std::string(text) + "'");
    }
    void MoveCursor(int column, int row) override {
        calls.push_back("move " + std::to_string(column) + "," + std::to_string(row));
    }
    void ClearWindow(CellAttributes attributes) override {
        calls.push_back("clear " + Hex(attributes));
    }
    void ClearToLineEnd(CellAttributes attributes) override {
        calls.push_back("clear line " + Hex(attributes));
    }

  private:
    // Background digit first, then foreground, as in the constants: 0x0E gives "0E". Bits above
    // the low eight are not shown.
    static std::string Hex(CellAttributes attributes) {
        constexpr char Digits[] = "0123456789ABCDEF";
        return {Digits[attributes >> 4 & 0xF], Digits[attributes & 0xF]};
    }
};

constexpr CellAttributes GreyOnBlack = 0x07;

TEST(ConsoleReplay, EachColourTheProgramSetsAsTheConsoleShowsIt) {
    const struct {
        const char* sequence;
        CellAttributes attributes;
    } cases[] = {
        {"\x1B[97m", 0x0F},
        {"\x1B[93m", 0x0E},
        {"\x1B[34m", 0x01},
        {"\x1B[32m", 0x02},
        {"\x1B[31m", 0x04},
        {"\x1B[36m", 0x03},
        {"\x1B[1;37m", 0x0F},
        {"\x1B[90m", 0x08},
        {"\x1B[38;5;94m", 0x06},
        {"\x1B[38;5;231m", 0x0F},
        {"\x1B[38;5;15m", 0x0F},
        {"\x1B[97m\x1B[40m", 0x0F},
        {"\x1B[97m\x1B[0m", GreyOnBlack},
        {"\x1B[94m\x1B[m", GreyOnBlack},
        // Bold stays on after light grey, and brightens only the basic colours after it.
        {"\x1B[1;37m\x1B[34m", 0x09},
        {"\x1B[1;37m\x1B[38;5;94m", 0x06},
        {"\x1B[1;37m\x1B[93m", 0x0E},
    };
    for (const auto& c : cases) {
        ConsoleReplay replay(GreyOnBlack);
        RecordedConsole console;
        replay.Replay(c.sequence, console);
        // The + 1 skips the ESC, so a failure message prints only the readable rest of the
        // sequence.
        EXPECT_EQ(replay.Attributes(), c.attributes) << c.sequence + 1;
        // Colour sequences only change the replay's state, so the console must not be called.
        EXPECT_TRUE(console.calls.empty()) << c.sequence + 1;
    }
}

TEST(ConsoleReplay, ABlackBackgroundOnALightConsoleAndTheResetBack) {
    constexpr CellAttributes BlackOnWhite = 0xF0;
    ConsoleReplay replay(BlackOnWhite);
    RecordedConsole console;
    // The defaults split into foreground 0 and background 0xF0. Codes 97 and 40 make them 0x0F,
    // which the clear and the 'x' must carry; the reset brings 0xF0 back for the 'y'.
    replay.Replay("\x1B[97m\x1B[40m\x1B[2J\x1B[1;1Hx\x1B[0my", console);
    EXPECT_EQ(console.calls,
              (std::vector<std::string>{"clear 0F", "move 0,0", "0F 'x'", "F0 'y'"}));
}

// Reverse video, as the map marks a province lost: the colours swapped, then back.
TEST(ConsoleReplay, ReverseVideoSwapsTheColoursUntilEndedOrReset) {
    ConsoleReplay replay(GreyOnBlack);
    RecordedConsole console;
    // Code 27 ends only the swap, so 'c' is yellow again. Code 0 ends the swap and the yellow
    // together, so 'e' has the defaults.
    replay.Replay("\x1B[93ma\x1B[7mb\x1B[27mc\x1B[7md\x1B[0me", console);
    EXPECT_EQ(console.calls,
              (std::vector<std::string>{"0E 'a'", "E0 'b'", "0E 'c'", "E0 'd'", "07 'e'"}));
}

// A turn screen's opening, split anywhere: the same calls in the same order.
TEST(ConsoleReplay, TextCursorAndClearingInOrderWhereverTheBytesAreSplit) {
    const std::string screen =
        "\x1B[97m\x1B[2J\x1B[1;1H\x1B[1;1H1551年  春\r\n\r\n石高 : 1万石\x1B[K\r\n"
        "\x1B[34m  常陸  \x1B[93m  下総  \x1B[3;12H\x1B[H";
    // The doubled cursor move stays two calls, and the bare H at the end goes to 0,0. No two
    // neighbouring texts share their attributes, so the joining below cannot merge writes that
    // belong apart.
    const std::vector<std::string> expected = {
        "clear 0F",      "move 0,0",  "move 0,0",      "0F '1551年  春\r\n\r\n石高 : 1万石'",
        "clear line 0F", "0F '\r\n'", "01 '  常陸  '", "0E '  下総  '",
        "move 11,2",     "move 0,0"};
    // Both ends are included, so one of the two calls gets no bytes at the first and last split.
    // The cuts also fall inside sequences and inside multibyte characters.
    for (std::size_t split = 0; split <= screen.size(); ++split) {
        ConsoleReplay replay(GreyOnBlack);
        RecordedConsole console;
        replay.Replay(std::string_view(screen).substr(0, split), console);
        replay.Replay(std::string_view(screen).substr(split), console);
        // A text run cut in two comes as two writes; join them back for the comparison.
        std::vector<std::string> joined;
        for (const std::string& call : console.calls) {
            // Text entries have two hex digits, a space and a quote; "move" and "clear" entries
            // have letters in the third and fourth places.
            const bool text = call.size() > 3 && call[2] == ' ' && call[3] == '\'';
            if (text && !joined.empty() && joined.back().substr(0, 4) == call.substr(0, 4) &&
                joined.back().back() == '\'') {
                // Drops the closing quote of the first piece and the attributes and opening quote
                // of the second: "0F '15'" and "0F '51'" become "0F '1551'".
                joined.back() = joined.back().substr(0, joined.back().size() - 1) + call.substr(4);
            } else {
                joined.push_back(call);
            }
        }
        EXPECT_EQ(joined, expected) << "split at " << split;
    }
}

}  // namespace
