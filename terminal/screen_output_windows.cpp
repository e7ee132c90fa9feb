/*
 * Drives the console through its virtual-terminal mode and puts back what was changed.
 * PrepareScreenOutput saves the output mode and registers RestoreConsole for normal exit and for
 * console events; later calls record what more there is to undo. OutputModeSaved doubles as the
 * sign that output is a console: without it WriteScreen owes no reset and no size is given.
 */
#include <windows.h>

#include <atomic>
#include <cstdlib>

#include "io_error.h"
#include "screen_output.h"
#include "windows_console.h"

namespace {

DWORD SavedOutputMode = 0;
bool OutputModeSaved = false;
UINT SavedCodePage = 0;
HANDLE SavedInput = nullptr;
DWORD SavedInputMode = 0;
std::atomic<bool> InputModeSaved = false;
std::atomic<bool> ResetOwed = false;

constexpr char AttributeReset[] = "\x1B[0m";

HANDLE Output() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

// The reset goes out while virtual-terminal processing is still on to read it.
void RestoreConsole() {
    // The control handler runs on its own thread, perhaps beside an ordinary exit; exchange lets
    // just one of them send the reset.
    if (ResetOwed.exchange(false)) {
        DWORD written = 0;
        // Four bytes: the escape and [0m, without the terminating NUL.
        WriteFile(Output(), AttributeReset, 4, &written, nullptr);
    }
    if (InputModeSaved.exchange(false)) SetConsoleMode(SavedInput, SavedInputMode);
    if (OutputModeSaved) SetConsoleMode(Output(), SavedOutputMode);
    if (SavedCodePage != 0) SetConsoleOutputCP(SavedCodePage);
}

// Ctrl+C and closing the window end the process without running atexit handlers.
BOOL WINAPI OnConsoleControl(DWORD) {
    RestoreConsole();
    // FALSE passes the event on to the next handler, and the default one ends the process.
    return FALSE;
}

}  // namespace

void PrepareScreenOutput() {
    DWORD mode = 0;
    if (!GetConsoleMode(Output(), &mode)) return;
    SavedOutputMode = mode;
    OutputModeSaved = true;
    std::atexit(RestoreConsole);
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
    SetConsoleMode(Output(), mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void SwitchConsoleOutputToUtf8() {
    // A second call must not save UTF-8 over the page the console began with.
    if (SavedCodePage == 0) SavedCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
}

void RememberConsoleInputMode(HANDLE input, DWORD mode) {
    SavedInput = input;
    SavedInputMode = mode;
    // Raised last, so a handler that sees it go up finds the handle and mode already stored.
    InputModeSaved = true;
}

void ForgetConsoleInputMode() {
    InputModeSaved = false;
}

namespace {

// Writes all of `bytes`; 0, or the error that stopped it.
DWORD WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(Output(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr)) {
            return GetLastError();
        }
        if (written == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace

void WriteScreen(std::string_view bytes) {
    // Owed before writing, so Ctrl+C in mid-write still resets the colours.
    if (OutputModeSaved) ResetOwed = true;
    if (const DWORD error = WriteAll(bytes)) RaiseSystemError(static_cast<int>(error));
}

bool WriteText(std::string_view text) {
    const DWORD error = WriteAll(text);
    if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE) return false;
    if (error != 0) RaiseSystemError(static_cast<int>(error));
    return true;
}

void EndScreenOutput() {
    if (!ResetOwed.exchange(false)) return;
    DWORD written = 0;
    WriteFile(Output(), AttributeReset, 4, &written, nullptr);
}

std::optional<ScreenSize> OutputScreenSize() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!OutputModeSaved || !GetConsoleScreenBufferInfo(Output(), &info)) return std::nullopt;
    // The window's edges are inclusive: Left 0 and Right 79 make 80 columns.
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
    if (columns <= 0 || rows <= 0) return std::nullopt;
    return ScreenSize{columns, rows};
}
