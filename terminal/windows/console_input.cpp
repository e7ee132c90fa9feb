#include <windows.h>

#include <string>

#include "console_input.h"
#include "io_error.h"
#include "key_codes.h"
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
            event.virtualKey = key.wVirtualKeyCode;
            event.scanCode = key.wVirtualScanCode;
            event.character = static_cast<std::uint8_t>(key.uChar.AsciiChar);
            event.controlState = key.dwControlKeyState;
            // Wine's console reports Esc typed in a terminal without its character; a real
            // console always gives 27.
            if (event.virtualKey == VK_ESCAPE && event.character == 0)
                event.character = EscapeKeyCode;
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

// Reads standard input on a thread of its own, for waits with a time limit: a pipe's handle
// cannot be waited on, but this event can. The thread may still be blocked in ReadFile when
// the program ends, so what it shares lives until then.
class BackgroundReader {
  public:
    explicit BackgroundReader(HANDLE input) : input_(input) {
        InitializeCriticalSection(&lock_);
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (ready_ == nullptr) RaiseSystemError(static_cast<int>(GetLastError()));
        HANDLE thread = CreateThread(nullptr, 0, &BackgroundReader::Run, this, 0, nullptr);
        if (thread == nullptr) RaiseSystemError(static_cast<int>(GetLastError()));
        CloseHandle(thread);
    }

    struct Taken {
        std::string bytes;
        bool ended = false;
        DWORD error = 0;
    };

    // What has come since the last call, waiting up to `milliseconds` for something.
    Taken Take(DWORD milliseconds) {
        if (WaitForSingleObject(ready_, milliseconds) == WAIT_FAILED) {
            RaiseSystemError(static_cast<int>(GetLastError()));
        }
        EnterCriticalSection(&lock_);
        Taken taken{std::move(pending_), ended_, error_};
        pending_.clear();
        if (!ended_) ResetEvent(ready_);
        LeaveCriticalSection(&lock_);
        return taken;
    }

  private:
    static DWORD WINAPI Run(void* self) {
        static_cast<BackgroundReader*>(self)->Read();
        return 0;
    }

    void Read() {
        while (true) {
            char buffer[256];
            DWORD got = 0;
            const BOOL read = ReadFile(input_, buffer, sizeof buffer, &got, nullptr);
            const DWORD error = read ? 0 : GetLastError();
            EnterCriticalSection(&lock_);
            pending_.append(buffer, got);
            const bool ended = got == 0 || !read;
            ended_ = ended;
            if (error != ERROR_BROKEN_PIPE) error_ = error;
            SetEvent(ready_);
            LeaveCriticalSection(&lock_);
            if (ended) return;
        }
    }

    HANDLE input_;
    CRITICAL_SECTION lock_;
    HANDLE ready_ = nullptr;
    std::string pending_;
    bool ended_ = false;
    DWORD error_ = 0;
};

// Standard input that is a pipe or a file: its bytes decoded as a terminal's would be. Read
// directly while nothing has a time limit; once something does (the autoplay's timer), by a
// background reader.
class PipedInput final : public ConsoleInput, public ConsoleEventSource {
  public:
    explicit PipedInput(HANDLE input) : input_(input) {}

    ConsoleEventSource& Events() override { return *this; }

    bool TakeEvent(ConsoleEvent& event) override { return decoder_.TakeEvent(event); }

    WaitOutcome Wait(std::optional<std::chrono::milliseconds> timeout) override {
        if (decoder_.HasEvents()) return WaitOutcome::Ready;
        if (ended_) return WaitOutcome::Ended;
        if (timeout && reader_ == nullptr) reader_ = new BackgroundReader(input_);
        if (reader_ != nullptr) return WaitForReader(timeout);
        std::uint8_t buffer[256];
        DWORD got = 0;
        if (!ReadFile(input_, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD error = GetLastError();
            if (error != ERROR_BROKEN_PIPE) RaiseSystemError(static_cast<int>(error));
            got = 0;
        }
        return Feed(std::span<const std::uint8_t>(buffer, got), got == 0);
    }

  private:
    WaitOutcome WaitForReader(std::optional<std::chrono::milliseconds> timeout) {
        const DWORD milliseconds = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
        const BackgroundReader::Taken taken = reader_->Take(milliseconds);
        if (taken.error != 0) RaiseSystemError(static_cast<int>(taken.error));
        if (taken.bytes.empty() && !taken.ended) return WaitOutcome::TimedOut;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(taken.bytes.data());
        return Feed(std::span<const std::uint8_t>(bytes, taken.bytes.size()), taken.ended);
    }

    WaitOutcome Feed(std::span<const std::uint8_t> bytes, bool ended) {
        Observe(bytes);
        for (std::uint8_t byte : bytes) decoder_.Feed(byte);
        if (ended) {
            ended_ = true;
            decoder_.EndOfInput();
            if (!decoder_.HasEvents()) return WaitOutcome::Ended;
        }
        return WaitOutcome::Ready;
    }

    HANDLE input_;
    KeyDecoder decoder_;
    bool ended_ = false;
    // Never deleted: its thread may outlive this object, blocked in a read.
    BackgroundReader* reader_ = nullptr;
};

}  // namespace

std::unique_ptr<ConsoleInput> OpenConsoleInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode)) return std::make_unique<WindowsConsoleInput>(input, mode);
    return std::make_unique<PipedInput>(input);
}
