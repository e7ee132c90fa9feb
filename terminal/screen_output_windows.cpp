#include <windows.h>

#include <cstdlib>

#include "io_error.h"
#include "screen_output.h"
#include "windows_console.h"

namespace {

DWORD SavedOutputMode = 0;
bool OutputModeSaved = false;
UINT SavedCodePage = 0;

HANDLE Output() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

void RestoreConsoleOutput() {
    if (OutputModeSaved) SetConsoleMode(Output(), SavedOutputMode);
    if (SavedCodePage != 0) SetConsoleOutputCP(SavedCodePage);
}

// Ctrl+C and closing the window end the process without running atexit handlers.
BOOL WINAPI OnConsoleControl(DWORD) {
    RestoreConsoleOutput();
    return FALSE;
}

}  // namespace

void PrepareScreenOutput() {
    DWORD mode = 0;
    if (!GetConsoleMode(Output(), &mode)) return;
    SavedOutputMode = mode;
    OutputModeSaved = true;
    std::atexit(RestoreConsoleOutput);
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
    SetConsoleMode(Output(), mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void SwitchConsoleOutputToUtf8() {
    if (SavedCodePage == 0) SavedCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
}

void WriteScreen(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(Output(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr)) {
            RaiseSystemError(static_cast<int>(GetLastError()));
        }
        if (written == 0) RaiseInOutError(DiskFull);
        bytes.remove_prefix(written);
    }
}
