#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "background_probe_posix.h"
#include "console_input.h"
#include "io_error.h"
#include "key_decoder.h"
#include "readable_posix.h"
#include "signals_posix.h"
#include "terminal_answers.h"
#include "terminal_mode_posix.h"

namespace {

using Clock = std::chrono::steady_clock;

// Key events decoded from standard input: a terminal in raw mode, or a pipe or file whose
// bytes are read the same way so a script can drive the viewer.
class TerminalInput final : public ConsoleInput, public ConsoleEventSource {
  public:
    TerminalInput() {
        if (isatty(STDIN_FILENO) == 1) mode_.emplace(STDIN_FILENO);
        const std::optional<bool> told = LightBackgroundFromColorFgBg(std::getenv("COLORFGBG"));
        if (told) {
            lightBackground_ = *told;
        } else if (mode_ && isatty(STDOUT_FILENO) == 1 &&
                   TerminalTakesQuestions(std::getenv("TERM"))) {
            const BackgroundProbe probe = ProbeBackground(STDIN_FILENO, STDOUT_FILENO);
            lightBackground_ = probe.light.value_or(false);
            // Keys typed during the questions are the first keys.
            end_ = std::min(probe.unanswered.size(), sizeof buffer_);
            std::memcpy(buffer_, probe.unanswered.data(), end_);
        }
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

    // -1 waits without end: with nothing pending, only a key (or a signal's note) ends the wait.
    int WaitMilliseconds() const {
        const auto timeout = decoder_.PendingTimeout();
        if (!timeout) return -1;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastByte_ + *timeout - Clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

    // Waits for input (or a signal's note) up to `milliseconds`, -1 for no limit; > 0 when
    // input can be read, 0 when the time ran out, < 0 when only a note came.
    int Poll(int milliseconds) {
        const Readable readable = WaitReadable({STDIN_FILENO, SignalNotifier()}, milliseconds);
        if (readable.ready < 0 && errno != EINTR) RaiseSystemError(errno);
        HandleNotes();
        if (readable.ready <= 0) return readable.ready < 0 ? -1 : 0;
        return readable.which[0] ? 1 : -1;
    }

    void HandleNotes() {
        const SignalNotes notes = TakeSignalNotes();
        if (notes.continued) {
            // Raw again first: a job continued in the background stops here until brought
            // to the foreground, and only then redraws.
            if (mode_) mode_->Reenter();
            TakeSignalNotes();
            Notify(ConsoleNotice::Resumed);
        } else if (notes.resized) {
            Notify(ConsoleNotice::Resized);
        }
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
        Observe(std::span<const std::uint8_t>(buffer_, end_));
        lastByte_ = Clock::now();
    }

    std::optional<RawTerminalMode> mode_;
    KeyDecoder decoder_;
    std::uint8_t buffer_[256] = {};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    Clock::time_point lastByte_ = Clock::now();
};

}  // namespace

std::unique_ptr<ConsoleInput> OpenConsoleInput() {
    return std::make_unique<TerminalInput>();
}
