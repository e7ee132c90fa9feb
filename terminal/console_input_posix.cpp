#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "console_input.h"
#include "io_error.h"
#include "key_decoder.h"
#include "terminal_mode_posix.h"

namespace {

using Clock = std::chrono::steady_clock;

// Key events decoded from standard input: a terminal in raw mode, or a pipe or file whose
// bytes are read the same way so a script can drive the viewer.
class TerminalInput final : public ConsoleInput, public ConsoleEventSource {
  public:
    TerminalInput(std::function<void()> onResume, InputObserver onBytes)
        : onResume_(std::move(onResume)), onBytes_(std::move(onBytes)) {
        if (isatty(STDIN_FILENO) == 1) mode_.emplace(STDIN_FILENO);
    }

    ConsoleEventSource& Events() override { return *this; }

    bool TakeEvent(ConsoleEvent& event) override {
        DecodeBuffered();
        if (!decoder_.HasEvents() && !ended_ && Poll(0) > 0) ReadInput();
        DecodeBuffered();
        if (!decoder_.HasEvents()) ExpireIfDue();
        return decoder_.TakeEvent(event);
    }

    bool WaitForEvents() override {
        while (!decoder_.HasEvents() && begin_ == end_) {
            if (ended_) return false;
            const int ready = Poll(WaitMilliseconds());
            if (ready == 0) decoder_.Expire();
            if (ready > 0) ReadInput();
        }
        return true;
    }

  private:
    // Feeds buffered bytes until they yield an event, so the decoder's queue stays short.
    void DecodeBuffered() {
        while (!decoder_.HasEvents() && begin_ < end_) decoder_.Feed(buffer_[begin_++]);
    }

    void ExpireIfDue() {
        const auto timeout = decoder_.PendingTimeout();
        if (timeout && Clock::now() - lastByte_ >= *timeout) decoder_.Expire();
    }

    // -1 waits without end: with nothing pending, only a key (or a resume) can end the wait.
    int WaitMilliseconds() const {
        const auto timeout = decoder_.PendingTimeout();
        if (!timeout) return -1;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastByte_ + *timeout - Clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

    // Waits for input (or a resume) up to `milliseconds`, -1 for no limit; > 0 when input can
    // be read. select rather than poll: macOS's poll does not support terminal devices.
    int Poll(int milliseconds) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(STDIN_FILENO, &readable);
        const int notifier = mode_ ? RawTerminalMode::ResumeNotifier() : -1;
        if (notifier >= 0) FD_SET(notifier, &readable);
        timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
        const int ready = select(std::max(STDIN_FILENO, notifier) + 1, &readable, nullptr, nullptr,
                                 milliseconds < 0 ? nullptr : &limit);
        if (ready < 0 && errno != EINTR) RaiseSystemError(errno);
        if (mode_ && RawTerminalMode::TakeResume()) onResume_();
        if (ready <= 0) return ready < 0 ? -1 : 0;
        return FD_ISSET(STDIN_FILENO, &readable) ? 1 : -1;
    }

    void ReadInput() {
        const ssize_t got = read(STDIN_FILENO, buffer_, sizeof buffer_);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (got < 0 && errno != EIO) RaiseSystemError(errno);
        if (got <= 0) {
            // End of a pipe or file, or a terminal that hung up.
            ended_ = true;
            decoder_.EndOfInput();
            return;
        }
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
        if (onBytes_) onBytes_(std::span<const std::uint8_t>(buffer_, end_));
        lastByte_ = Clock::now();
    }

    std::optional<RawTerminalMode> mode_;
    std::function<void()> onResume_;
    InputObserver onBytes_;
    KeyDecoder decoder_;
    std::uint8_t buffer_[256] = {};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    Clock::time_point lastByte_ = Clock::now();
};

}  // namespace

std::unique_ptr<ConsoleInput> OpenConsoleInput(std::function<void()> onResume,
                                               InputObserver onBytes) {
    return std::make_unique<TerminalInput>(std::move(onResume), std::move(onBytes));
}
