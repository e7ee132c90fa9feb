#include <windows.h>

#include "console_input.h"
#include "io_error.h"
#include "key_decoder.h"
#include "screen_output.h"
#include "windows_console.h"

namespace {

ConsoleEvent FromInputRecord(const INPUT_RECORD& record) {
    ConsoleEvent event;
    switch (record.EventType) {
        case KEY_EVENT: {
            const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
            event.kind = ConsoleEventKind::Key;
            event.keyDown = key.bKeyDown != 0;
            event.repeatCount = key.wRepeatCount;
            event.virtualKey = key.wVirtualKeyCode;
            event.scanCode = key.wVirtualScanCode;
            event.character = static_cast<std::uint8_t>(key.uChar.AsciiChar);
            event.controlState = key.dwControlKeyState;
            // Wine's console reports Esc typed in a terminal without its character; a real
            // console always gives 27.
            if (event.virtualKey == VK_ESCAPE && event.character == 0) event.character = 27;
            break;
        }
        case MOUSE_EVENT:
            event.kind = ConsoleEventKind::Mouse;
            break;
        case WINDOW_BUFFER_SIZE_EVENT:
            event.kind = ConsoleEventKind::WindowSize;
            break;
        case MENU_EVENT:
            event.kind = ConsoleEventKind::Menu;
            break;
        default:
            event.kind = ConsoleEventKind::Focus;
            break;
    }
    return event;
}

// The console's own key events, taken with ReadConsoleInputA; the wait blocks on the input
// handle, so an idle viewer takes no time at all.
class WindowsConsoleInput final : public ConsoleInput, public ConsoleEventSource {
  public:
    WindowsConsoleInput(HANDLE input, DWORD savedMode) : input_(input), savedMode_(savedMode) {
        // Keys as events, not as the VT sequences some hosts would otherwise translate them to;
        // window size changes as events too.
        const DWORD mode =
            (savedMode_ & ~static_cast<DWORD>(ENABLE_VIRTUAL_TERMINAL_INPUT)) | ENABLE_WINDOW_INPUT;
        ChangeConsoleInputMode(input_, savedMode_, mode);
        size_ = OutputScreenSize();
    }
    ~WindowsConsoleInput() override { RestoreConsoleInputMode(); }

    ConsoleEventSource& Events() override { return *this; }

    bool TakeEvent(ConsoleEvent& event) override {
        DWORD queued = 0;
        if (!GetNumberOfConsoleInputEvents(input_, &queued)) RaiseLastError();
        if (queued == 0) return false;
        INPUT_RECORD record{};
        DWORD read = 0;
        if (!ReadConsoleInputA(input_, &record, 1, &read)) RaiseLastError();
        if (read == 0) return false;
        event = FromInputRecord(record);
        RecordResize();
        return true;
    }

    WaitOutcome Wait(std::optional<std::chrono::milliseconds> timeout) override {
        if (ChangePending()) return WaitOutcome::Ready;
        const DWORD milliseconds = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
        const DWORD waited = WaitForSingleObject(input_, milliseconds);
        if (waited == WAIT_FAILED) RaiseLastError();
        return waited == WAIT_TIMEOUT ? WaitOutcome::TimedOut : WaitOutcome::Ready;
    }

  private:
    [[noreturn]] static void RaiseLastError() {
        RaiseSystemError(static_cast<int>(GetLastError()));
    }

    // Any event may follow a change of the window: a buffer-size event, or a window whose
    // rectangle changed without one. Each change is recorded once.
    void RecordResize() {
        const std::optional<ScreenSize> size = OutputScreenSize();
        if (size == size_) return;
        size_ = size;
        Record(ConsoleChange::Resized);
    }

    HANDLE input_;
    DWORD savedMode_;
    std::optional<ScreenSize> size_;
};

// Standard input that is a pipe or a file: its bytes decoded as a terminal's would be.
class PipedInput final : public ConsoleInput, public ConsoleEventSource {
  public:
    explicit PipedInput(HANDLE input) : input_(input) {}

    ConsoleEventSource& Events() override { return *this; }

    bool TakeEvent(ConsoleEvent& event) override { return decoder_.TakeEvent(event); }

    // A pipe is read as it comes: a timeout is not kept.
    WaitOutcome Wait(std::optional<std::chrono::milliseconds>) override {
        if (decoder_.HasEvents()) return WaitOutcome::Ready;
        if (ended_) return WaitOutcome::Ended;
        std::uint8_t buffer[256];
        DWORD got = 0;
        if (!ReadFile(input_, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD error = GetLastError();
            if (error != ERROR_BROKEN_PIPE) RaiseSystemError(static_cast<int>(error));
            got = 0;
        }
        if (got == 0) {
            ended_ = true;
            decoder_.EndOfInput();
            return decoder_.HasEvents() ? WaitOutcome::Ready : WaitOutcome::Ended;
        }
        Observe(std::span<const std::uint8_t>(buffer, got));
        for (DWORD i = 0; i < got; ++i) decoder_.Feed(buffer[i]);
        return WaitOutcome::Ready;
    }

  private:
    HANDLE input_;
    KeyDecoder decoder_;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<ConsoleInput> OpenConsoleInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode)) return std::make_unique<WindowsConsoleInput>(input, mode);
    return std::make_unique<PipedInput>(input);
}
