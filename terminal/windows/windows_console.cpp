#include <windows.h>

#include <cstdlib>
#include <optional>

#include "console_api_drawing.h"
#include "console_replay.h"
#include "io_error.h"
#include "screen_control.h"
#include "windows_console.h"

namespace {

// All below is shared with the control handler's thread and touched only under the lock.
CRITICAL_SECTION ConsoleLock;
bool LockReady = false;
// The handler has given the console back and the process is ending: nothing more is drawn.
bool Ended = false;

bool OutputOnConsole = false;
HANDLE SavedOutput = nullptr;
DWORD SavedOutputMode = 0;
bool OutputModeSaved = false;
UINT SavedCodePage = 0;
HANDLE SavedInput = nullptr;
DWORD SavedInputMode = 0;
bool InputModeSaved = false;
bool ResetOwed = false;
CellAttributes StartAttributes = 0x07;
// Set where virtual-terminal processing cannot be turned on: screens go through the console's
// own calls instead.
std::optional<ConsoleReplay> Replay;

class Locked {
  public:
    Locked() {
        if (LockReady) EnterCriticalSection(&ConsoleLock);
    }
    ~Locked() {
        if (LockReady) LeaveCriticalSection(&ConsoleLock);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

HANDLE Output() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

[[noreturn]] void RaiseLastError() {
    RaiseSystemError(static_cast<int>(GetLastError()));
}

// With the lock held: the console's own colours again, for whatever is written next.
void PayAttributeReset() {
    if (!ResetOwed) return;
    DWORD written = 0;
    if (Replay) {
        SetConsoleTextAttribute(Output(), StartAttributes);
    } else {
        WriteFile(Output(), AttributeReset.data(), static_cast<DWORD>(AttributeReset.size()),
                  &written, nullptr);
    }
    ResetOwed = false;
}

// With the lock held. The reset goes out while virtual-terminal processing is still on to
// read it; each setting is forgotten once it is back.
void GiveConsoleBack() {
    PayAttributeReset();
    if (InputModeSaved && SetConsoleMode(SavedInput, SavedInputMode)) InputModeSaved = false;
    if (OutputModeSaved && SetConsoleMode(SavedOutput, SavedOutputMode)) OutputModeSaved = false;
    if (SavedCodePage != 0 && SetConsoleOutputCP(SavedCodePage)) SavedCodePage = 0;
}

void GiveConsoleBackAtExit() {
    const Locked locked;
    GiveConsoleBack();
}

// Ctrl+C, Ctrl+Break and closing the window end the process without running atexit handlers.
BOOL WINAPI OnConsoleControl(DWORD) {
    const Locked locked;
    GiveConsoleBack();
    Ended = true;
    return FALSE;
}

// With the lock held: virtual-terminal processing on, or else the console's own calls.
void PrepareConsoleOutput(HANDLE output, DWORD mode) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output, &info)) StartAttributes = info.wAttributes;
    SavedOutput = output;
    SavedOutputMode = mode;
    OutputModeSaved = true;
    constexpr DWORD Wanted = ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
    // The tests' way to try the legacy console's drawing on any console; not for users.
    const bool forced = std::getenv("TURNVIEW_TEST_CONSOLE_API") != nullptr;
    if (!forced && ((mode & Wanted) == Wanted || SetConsoleMode(output, mode | Wanted))) return;
    // The legacy console, or a Windows before 10: it cannot read the sequences, so the same
    // screens are drawn cell by cell.
    Replay.emplace(StartAttributes);
    if ((mode & ENABLE_PROCESSED_OUTPUT) == 0 &&
        !SetConsoleMode(output, mode | ENABLE_PROCESSED_OUTPUT)) {
        OutputModeSaved = false;
        RaiseLastError();
    }
}

}  // namespace

void TakeConsole() {
    const HANDLE output = Output();
    DWORD outputMode = 0;
    DWORD inputMode = 0;
    OutputOnConsole = GetConsoleMode(output, &outputMode) != 0;
    const bool inputIsConsole = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &inputMode) != 0;
    if (!OutputOnConsole && !inputIsConsole) return;
    InitializeCriticalSection(&ConsoleLock);
    LockReady = true;
    std::atexit(GiveConsoleBackAtExit);
    if (!SetConsoleCtrlHandler(OnConsoleControl, TRUE)) RaiseLastError();
    if (!OutputOnConsole) return;
    const Locked locked;
    PrepareConsoleOutput(output, outputMode);
}

void SwitchConsoleOutputToUtf8() {
    const Locked locked;
    const UINT current = GetConsoleOutputCP();
    if (current == CP_UTF8) return;
    if (SavedCodePage == 0) SavedCodePage = current;
    if (!SetConsoleOutputCP(CP_UTF8)) {
        const DWORD error = GetLastError();
        SavedCodePage = 0;
        RaiseSystemError(static_cast<int>(error));
    }
}

void ChangeConsoleInputMode(HANDLE input, DWORD saved, DWORD mode) {
    const Locked locked;
    SavedInput = input;
    SavedInputMode = saved;
    InputModeSaved = true;
    if (SetConsoleMode(input, mode)) return;
    const DWORD error = GetLastError();
    InputModeSaved = false;
    RaiseSystemError(static_cast<int>(error));
}

void RestoreConsoleInputMode() {
    const Locked locked;
    if (InputModeSaved && SetConsoleMode(SavedInput, SavedInputMode)) InputModeSaved = false;
}

bool OutputIsConsole() {
    return OutputOnConsole;
}

void DrawOnConsole(std::string_view bytes, DWORD (*write)(std::string_view)) {
    const Locked locked;
    if (Ended) return;
    ResetOwed = true;
    if (Replay) return DrawThroughConsoleApi(Output(), *Replay, bytes);
    if (const DWORD error = write(bytes)) RaiseSystemError(static_cast<int>(error));
}

void ResetConsoleColours() {
    const Locked locked;
    PayAttributeReset();
}
