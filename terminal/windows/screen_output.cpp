/*
 * Sends bytes to standard output and measures the console window. PrepareScreenOutput must run
 * first: until then OutputIsConsole is false, so screens go out as plain bytes without the console
 * lock, and no size is reported. Both writers rely on WriteAll, which returns an error code for
 * its caller to raise or interpret.
 */
#include <windows.h>

#include "io_error.h"
#include "screen_output.h"
#include "windows_console.h"

namespace {

HANDLE Output() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

// Writes all of `bytes`; 0, or the error that stopped it.
DWORD WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(Output(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr)) {
            return GetLastError();
        }
        // A write that succeeds without taking a byte would repeat forever, so it ends as an
        // error.
        if (written == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace

void PrepareScreenOutput() {
    TakeConsole();
}

void WriteScreen(std::string_view bytes) {
    if (OutputIsConsole()) return DrawOnConsole(bytes, WriteAll);
    if (const DWORD error = WriteAll(bytes)) RaiseSystemError(static_cast<int>(error));
}

bool WriteText(std::string_view text) {
    const DWORD error = WriteAll(text);
    // A reader that went away: Windows says so by any of these, Wine by the last.
    if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED) {
        return false;
    }
    if (error != 0) RaiseSystemError(static_cast<int>(error));
    return true;
}

void EndScreenOutput() {
    ResetConsoleColours();
}

std::optional<ScreenSize> OutputScreenSize() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!OutputIsConsole() || !GetConsoleScreenBufferInfo(Output(), &info)) return std::nullopt;
    // The window's edges are inclusive: Left 0 and Right 79 make 80 columns.
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
    if (columns <= 0 || rows <= 0) return std::nullopt;
    return ScreenSize{columns, rows};
}
