/*
 * Draws a stream of text and escape sequences on a Windows console through its own calls.
 * DrawThroughConsoleApi hands the bytes to the replay, which draws through the CellConsole methods
 * of ApiConsole. Positions and sizes are read afresh from the console for each operation, and a
 * call that fails ends the drawing with an error.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "console_api_drawing.h"
#include "console_replay.h"
#include "io_error.h"

namespace {

// Wrapped directly around the calls, because a later system call could overwrite the code
// GetLastError returns.
void Check(BOOL succeeded) {
    if (!succeeded) RaiseSystemError(static_cast<int>(GetLastError()));
}

// The console's screen buffer, drawn on cell by cell.
class ApiConsole final : public CellConsole {
  public:
    explicit ApiConsole(HANDLE output) : output_(output) {}

    void WriteText(std::string_view text, CellAttributes attributes) override {
        // WriteConsoleW takes its colours from the buffer's current attributes, so they are set
        // before the text.
        Check(SetConsoleTextAttribute(output_, attributes));
        const UINT codePage = GetConsoleOutputCP();
        const int length = static_cast<int>(text.size());
        // With no output buffer this call only measures: a kanji of three UTF-8 bytes counts as
        // one wide character.
        const int wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
        Check(wideLength > 0);
        std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
        MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), wideLength);
        DWORD written = 0;
        Check(
            WriteConsoleW(output_, wide.data(), static_cast<DWORD>(wideLength), &written, nullptr));
    }

    void MoveCursor(int column, int row) override {
        const CONSOLE_SCREEN_BUFFER_INFO info = Info();
        // Column and row count from 0 at the window's corner, but the console wants buffer
        // coordinates: with the window's top at 100, row 2 is 102. The minimum keeps the cursor
        // inside the buffer.
        const int x = std::min(info.srWindow.Left + column, info.dwSize.X - 1);
        const int y = std::min(info.srWindow.Top + row, info.dwSize.Y - 1);
        Check(SetConsoleCursorPosition(output_, {static_cast<SHORT>(x), static_cast<SHORT>(y)}));
    }

    // The window's rows, the whole buffer's width, as a terminal clears its screen.
    void ClearWindow(CellAttributes attributes) override {
        const CONSOLE_SCREEN_BUFFER_INFO info = Info();
        const COORD start{0, info.srWindow.Top};
        // Bottom is inclusive, hence the 1: rows 0 to 24 are 25, or 2000 cells in a buffer 80
        // wide.
        const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
        Fill(start, static_cast<DWORD>(info.dwSize.X * rows), attributes);
    }

    void ClearToLineEnd(CellAttributes attributes) override {
        const CONSOLE_SCREEN_BUFFER_INFO info = Info();
        const COORD at = info.dwCursorPosition;
        // The cursor's own cell is included: column 70 of 80 leaves 10 cells.
        Fill(at, static_cast<DWORD>(info.dwSize.X - at.X), attributes);
    }

  private:
    CONSOLE_SCREEN_BUFFER_INFO Info() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        Check(GetConsoleScreenBufferInfo(output_, &info));
        return info;
    }

    // Characters and colours are filled by separate calls; without the second the blanks would
    // keep the old background. Neither moves the cursor.
    void Fill(COORD start, DWORD cells, CellAttributes attributes) {
        DWORD done = 0;
        Check(FillConsoleOutputCharacterW(output_, L' ', cells, start, &done));
        Check(FillConsoleOutputAttribute(output_, attributes, cells, start, &done));
    }

    // Borrowed from the caller, never closed here.
    HANDLE output_;
};

}  // namespace

void DrawThroughConsoleApi(HANDLE output, ConsoleReplay& replay, std::string_view bytes) {
    ApiConsole console(output);
    replay.Replay(bytes, console);
    // What the program writes next (a report, the shell's prompt) takes the colour in force.
    Check(SetConsoleTextAttribute(output, replay.Attributes()));
}
