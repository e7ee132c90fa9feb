// The one stream of events the viewer runs on, the way termbox's tb_poll_event serves its
// programs: a key code, a change of the console (a resize, a continue), a timer tick, the end
// of input, each as one value. Pure: the console behind it does the waiting.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "console_input.h"
#include "key_reader.h"

struct InputEvent {
    enum class Kind : std::uint8_t { Key, Resized, Resumed, Tick, Ended };
    Kind kind = Kind::Key;
    std::uint8_t key = 0;  // the code, for a Key
    bool more = false;     // for a Key: another key is already waiting behind it
    bool operator==(const InputEvent&) const = default;
};

class EventStream {
  public:
    using Clock = std::chrono::steady_clock;
    // `now` tells the time the ticks are measured by: the steady clock, or a test's own.
    explicit EventStream(ConsoleInput& console, Clock::time_point (*now)() = &Clock::now)
        : console_(console), reader_(console.Events()), now_(now) {}

    // Waits for the next event: a Tick once `tickAfter` has passed with nothing else (nullopt:
    // no tick), Ended once the input has ended and every key before its end was taken. A key
    // says whether more keys were already waiting (a paste, a burst) without waiting for them.
    InputEvent Next(std::optional<std::chrono::milliseconds> tickAfter = std::nullopt);

  private:
    ConsoleInput& console_;
    KeyReader reader_;
    Clock::time_point (*now_)();
    bool ended_ = false;
};
