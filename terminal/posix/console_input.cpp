#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "background_probe.h"
#include "console_input.h"
#include "io_error.h"
#include "key_decoder.h"
#include "readable.h"
#include "signals.h"
#include "terminal_answers.h"
#include "terminal_mode.h"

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
            answers_.emplace();
            // Keys typed during the questions are the first keys.
            keys_ = ProbeBackground(STDIN_FILENO, STDOUT_FILENO, *answers_);
            TakeBackground();
        }
    }

    ConsoleEventSource& Events() override { return *this; }

    bool TakeEvent(ConsoleEvent& event) override {
        DecodeBuffered();
        if (!decoder_.HasEvents() && !ended_ && Poll(0) > 0) ReadInput();
        DecodeBuffered();
        if (!decoder_.HasEvents()) ExpireDue();
        return decoder_.TakeEvent(event);
    }

    WaitOutcome Wait(std::optional<std::chrono::milliseconds> timeout) override {
        std::optional<Clock::time_point> deadline;
        if (timeout) deadline = Clock::now() + *timeout;
        while (true) {
            DecodeBuffered();
            if (decoder_.HasEvents() || ChangePending()) return WaitOutcome::Ready;
            if (ended_) return WaitOutcome::Ended;
            int milliseconds = WaitMilliseconds();
            if (deadline) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
                if (left <= 0) return WaitOutcome::TimedOut;
                const int capped = static_cast<int>(std::min<long long>(left, 24 * 3600 * 1000));
                milliseconds = milliseconds < 0 ? capped : std::min(milliseconds, capped);
            }
            const int ready = Poll(milliseconds);
            if (ready == 0) ExpireDue();
            if (ready > 0) ReadInput();
        }
    }

  private:
    // Until the terminal has answered its last question, answers may still come, however
    // late: they go to `answers_`, and only what answered nothing goes on as keys.
    bool Filtering() const { return answers_ && !answers_->Complete(); }

    void Filter(std::uint8_t byte) {
        if (!Filtering()) {
            keys_ += static_cast<char>(byte);
            return;
        }
        answers_->Feed(byte);
        keys_ += answers_->TakeKeys();
        TakeBackground();
    }

    void TakeBackground() {
        if (answers_->LightBackground()) lightBackground_ = *answers_->LightBackground();
    }

    // Feeds buffered bytes until they yield an event, so the decoder's queue stays short.
    void DecodeBuffered() {
        while (!decoder_.HasEvents()) {
            if (nextKey_ < keys_.size()) {
                decoder_.Feed(static_cast<std::uint8_t>(keys_[nextKey_++]));
            } else if (begin_ < end_) {
                keys_.clear();
                nextKey_ = 0;
                Filter(buffer_[begin_++]);
            } else {
                return;
            }
        }
    }

    // The bytes held for a sequence that has not come whole: the answers' filter holds the
    // start of what may be an answer, the decoder the start of a key's sequence.
    std::optional<std::chrono::milliseconds> PendingTimeout() const {
        const auto filter = Filtering() ? answers_->PendingTimeout() : std::nullopt;
        const auto decoder = decoder_.PendingTimeout();
        if (filter && decoder) return std::min(*filter, *decoder);
        return filter ? filter : decoder;
    }

    void ExpireDue() {
        const auto waited = Clock::now() - lastByte_;
        if (Filtering()) {
            const auto timeout = answers_->PendingTimeout();
            if (timeout && waited >= *timeout) {
                answers_->Expire();
                keys_ += answers_->TakeKeys();
            }
        }
        DecodeBuffered();
        const auto timeout = decoder_.PendingTimeout();
        if (!decoder_.HasEvents() && timeout && waited >= *timeout) decoder_.Expire();
    }

    // -1 waits without end: with nothing pending, only a key (or a signal's event) ends the wait.
    int WaitMilliseconds() const {
        const auto timeout = PendingTimeout();
        if (!timeout) return -1;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastByte_ + *timeout - Clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

    // Waits for input (or a signal's event) up to `milliseconds`, -1 for no limit; > 0 when
    // input can be read, 0 when the time ran out, < 0 when only a signal's event came.
    int Poll(int milliseconds) {
        const Readable readable =
            WaitReadable({STDIN_FILENO, SignalEventDescriptor()}, milliseconds);
        if (readable.ready < 0 && errno != EINTR) RaiseSystemError(errno);
        HandleSignalEvents();
        if (readable.ready <= 0) return readable.ready < 0 ? -1 : 0;
        return readable.which[0] ? 1 : -1;
    }

    void HandleSignalEvents() {
        const SignalEvents events = TakeSignalEvents();
        if (events.continued) {
            // Raw again first: a job continued in the background stops here until brought
            // to the foreground, and only then redraws.
            if (mode_) mode_->Reenter();
            TakeSignalEvents();
            Record(ConsoleChange::Resumed);
        } else if (events.resized) {
            Record(ConsoleChange::Resized);
        }
    }

    void ReadInput() {
        const ssize_t got = read(STDIN_FILENO, buffer_, sizeof buffer_);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (got < 0 && errno != EIO) RaiseSystemError(errno);
        // End of a pipe or file, or a terminal that hung up.
        if (got <= 0) return EndInput();
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
        Observe(std::span<const std::uint8_t>(buffer_, end_));
        lastByte_ = Clock::now();
    }

    // Whatever is held comes out as it stands.
    void EndInput() {
        ended_ = true;
        if (Filtering()) {
            answers_->Expire();
            keys_ += answers_->TakeKeys();
        }
        while (nextKey_ < keys_.size()) decoder_.Feed(static_cast<std::uint8_t>(keys_[nextKey_++]));
        decoder_.EndOfInput();
    }

    std::optional<RawTerminalMode> mode_;
    std::optional<TerminalAnswers> answers_;
    std::string keys_;  // bytes on their way to the decoder, answers taken out
    std::size_t nextKey_ = 0;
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
