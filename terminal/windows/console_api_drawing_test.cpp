// Screens drawn on a Windows console with the console's own calls, as the program draws where
// the console cannot read escape sequences (the legacy console): the text in its rows, the
// colours as character attributes, lines cleared, the cursor placed. Read back with
// ReadConsoleOutputW. Needs a console (under Wine: a pseudo-terminal), so it runs through
// tools/run-windows-tests.sh; tools/run-windows-tests.sh also compares the whole program's
// screens drawn both ways.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_api_drawing.h"
#include "console_replay.h"

namespace {

class ConsoleDrawing : public testing::Test {
  protected:
    void SetUp() override {
        // The console's screen buffer, whatever standard output is (a pipe under ctest).
        output_ =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_TRUE(GetConsoleMode(output_, &mode_)) << "no console";
        codePage_ = GetConsoleOutputCP();
        ASSERT_TRUE(SetConsoleOutputCP(CP_UTF8));
        ASSERT_TRUE(SetConsoleMode(output_, ENABLE_PROCESSED_OUTPUT));
        CONSOLE_SCREEN_BUFFER_INFO info{};
        ASSERT_TRUE(GetConsoleScreenBufferInfo(output_, &info));
        attributes_ = info.wAttributes;
    }
    void TearDown() override {
        SetConsoleMode(output_, mode_);
        SetConsoleOutputCP(codePage_);
        SetConsoleTextAttribute(output_, attributes_);
        CloseHandle(output_);
    }

    void Draw(const std::string& screen) {
        ConsoleReplay replay(attributes_);
        DrawThroughConsoleApi(output_, replay, screen);
    }

    CONSOLE_SCREEN_BUFFER_INFO Info() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        EXPECT_TRUE(GetConsoleScreenBufferInfo(output_, &info));
        return info;
    }

    // One row of the window: a wide character's second cell (where the console keeps one)
    // is left out, and so are the blanks at the end.
    std::vector<CHAR_INFO> Row(int row) const {
        const CONSOLE_SCREEN_BUFFER_INFO info = Info();
        const SHORT columns = info.dwSize.X;
        SMALL_RECT area{0, static_cast<SHORT>(info.srWindow.Top + row),
                        static_cast<SHORT>(columns - 1),
                        static_cast<SHORT>(info.srWindow.Top + row)};
        std::vector<CHAR_INFO> cells(static_cast<std::size_t>(columns));
        EXPECT_TRUE(ReadConsoleOutputW(output_, cells.data(), {columns, 1}, {0, 0}, &area));
        std::erase_if(cells, [](const CHAR_INFO& cell) {
            return (cell.Attributes & COMMON_LVB_TRAILING_BYTE) != 0;
        });
        return cells;
    }
    std::wstring RowText(int row) const {
        std::wstring text;
        for (const CHAR_INFO& cell : Row(row)) text += cell.Char.UnicodeChar;
        return text.substr(0, text.find_last_not_of(L' ') + 1);
    }
    // The colours of the first cell that shows `character` in `row`.
    WORD ColoursOf(int row, wchar_t character) const {
        for (const CHAR_INFO& cell : Row(row)) {
            if (cell.Char.UnicodeChar == character) return cell.Attributes & 0xFF;
        }
        ADD_FAILURE() << "not in row " << row;
        return 0xFFFF;
    }

    HANDLE output_ = nullptr;
    DWORD mode_ = 0;
    UINT codePage_ = 0;
    WORD attributes_ = 0;
};

// What the viewer draws: a turn in every colour it uses, on black, its kokudaka row redrawn
// shorter in place; and colours the program never uses on a turn but may set.
TEST_F(ConsoleDrawing, ATurnScreenInItsColours) {
    Draw(
        "\x1B[97m\x1B[40m\x1B[2J\x1B[1;1H1551年  春\r\n\r\n"
        "石高 : 1234万石    大名の中での順位 : 21\x1B[K\r\n\r\n\r\n"
        "\x1B[34m北陸奥  \x1B[93m中陸奥  \x1B[97m  常陸  \x1B[34m  下総  \r\n"
        "\x1B[1;37mgrey \x1B[38;5;94mbrown \x1B[90mdark\x1B[0m plain\r\n\r\n"
        "\x1B[32m次:SP  前:BS  終:ESC\r\n\x1B[97m"
        "\x1B[3;1H石高 : 1万石    大名の中での順位 : 3\x1B[K\x1B[10;5H");
    // Taken first: the test's own reports may go to the same console.
    const CONSOLE_SCREEN_BUFFER_INFO info = Info();
    EXPECT_EQ(RowText(0), L"1551年  春");
    EXPECT_EQ(RowText(1), L"");
    EXPECT_EQ(RowText(2), L"石高 : 1万石    大名の中での順位 : 3");
    EXPECT_EQ(RowText(5), L"北陸奥  中陸奥    常陸    下総");
    EXPECT_EQ(RowText(6), L"grey brown dark plain");
    EXPECT_EQ(RowText(8), L"次:SP  前:BS  終:ESC");
    const WORD white = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE | FOREGROUND_INTENSITY;
    EXPECT_EQ(ColoursOf(0, L'春'), white);
    EXPECT_EQ(ColoursOf(5, L'北'), FOREGROUND_BLUE);
    EXPECT_EQ(ColoursOf(5, L'中'), FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY);
    EXPECT_EQ(ColoursOf(5, L'常'), white);
    EXPECT_EQ(ColoursOf(6, L'g'), white);
    EXPECT_EQ(ColoursOf(6, L'b'), FOREGROUND_RED | FOREGROUND_GREEN);
    EXPECT_EQ(ColoursOf(6, L'd'), FOREGROUND_INTENSITY);
    EXPECT_EQ(ColoursOf(6, L'p'), attributes_ & 0xFF);
    EXPECT_EQ(ColoursOf(8, L'次'), FOREGROUND_GREEN);
    // The cleared window and line take the black behind the screen.
    EXPECT_EQ(Row(1)[0].Attributes & 0xFF, white);
    EXPECT_EQ(Row(2).back().Attributes & 0xFF, white);
    EXPECT_EQ(info.dwCursorPosition.X, 4);
    EXPECT_EQ(info.dwCursorPosition.Y - info.srWindow.Top, 9);
    // What comes after the screen is written in the colour it left.
    EXPECT_EQ(info.wAttributes & 0xFF, white);
}

}  // namespace
