// libFuzzer target: terminal bytes through the decoder and the key reader. A byte 0xFE after
// another byte stands for "the wait ran out" at that point. Checks that every input ends,
// and that a bare 27 only ever comes from the Esc key itself (or follows a 0 as an extended code).
#include <cstdint>
#include <cstdlib>

#include "key_decoder.h"
#include "key_reader.h"

namespace {

constexpr std::uint8_t PauseMarker = 0xFE;

class FuzzedInput : public ConsoleEventSource {
  public:
    FuzzedInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool TakeEvent(ConsoleEvent& event) override {
        if (!decoder_.TakeEvent(event)) return false;
        if (event.kind == ConsoleEventKind::Key && event.keyDown) lastKeyDown_ = event;
        return true;
    }
    WaitOutcome Wait(std::optional<std::chrono::milliseconds>) override {
        if (next_ >= size_) {
            if (!ended_) decoder_.EndOfInput();
            ended_ = true;
            return decoder_.HasEvents() ? WaitOutcome::Ready : WaitOutcome::Ended;
        }
        decoder_.Feed(data_[next_++]);
        if (next_ < size_ && data_[next_] == PauseMarker) {
            decoder_.Expire();
            ++next_;
        }
        return WaitOutcome::Ready;
    }
    bool LastKeyWasEsc() const {
        return lastKeyDown_.character == 27 && lastKeyDown_.scanCode == 0x01 &&
               lastKeyDown_.controlState == 0;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
    bool ended_ = false;
    KeyDecoder decoder_;
    ConsoleEvent lastKeyDown_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedInput input(data, size);
    KeyReader reader(input);
    int previous = -1;
    // Each byte makes at most a handful of codes; far more means the reader is looping.
    std::size_t budget = 8 * size + 16;
    while (const std::optional<std::uint8_t> code = reader.ReadKey()) {
        if (*code == 27 && previous != 0 && !input.LastKeyWasEsc()) std::abort();
        if (budget-- == 0) std::abort();
        previous = *code;
    }
    return 0;
}
