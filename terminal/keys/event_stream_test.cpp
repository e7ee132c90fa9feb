#include "event_stream.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "key_decoder.h"

namespace {

using namespace std::chrono_literals;

struct Bytes {
    std::string bytes;
};
struct Change {
    ConsoleChange change;
};
struct Silence {};  // nothing comes: a wait with a limit runs out, one without ends the input
// The wait ends early with nothing to take (a signal, an answer taken out of the input).
struct Wake {
    std::chrono::milliseconds after;
};

// The time the stream goes by: it passes only while the scripted console waits.
EventStream::Clock::time_point scriptedNow;
EventStream::Clock::time_point ScriptedNow() {
    return scriptedNow;
}

// A console whose input is a script: what each wait brings, in turn, then the end of input.
class ScriptedConsole final : public ConsoleInput, public ConsoleEventSource {
  public:
    std::deque<std::variant<Bytes, Change, Silence, Wake>> script;
    std::vector<std::optional<std::chrono::milliseconds>> waits;

    ConsoleEventSource& Events() override { return *this; }
    bool TakeEvent(ConsoleEvent& event) override { return decoder_.TakeEvent(event); }
    WaitOutcome Wait(std::optional<std::chrono::milliseconds> timeout) override {
        waits.push_back(timeout);
        if (script.empty()) {
            decoder_.EndOfInput();
            return decoder_.HasEvents() ? WaitOutcome::Ready : WaitOutcome::Ended;
        }
        const auto step = script.front();
        script.pop_front();
        if (const auto* bytes = std::get_if<Bytes>(&step)) {
            for (const char byte : bytes->bytes) decoder_.Feed(static_cast<std::uint8_t>(byte));
            decoder_.Expire();
        } else if (const auto* change = std::get_if<Change>(&step)) {
            Record(change->change);
        } else if (const auto* wake = std::get_if<Wake>(&step)) {
            scriptedNow += wake->after;
        } else if (timeout) {
            scriptedNow += *timeout;
            return WaitOutcome::TimedOut;
        }
        return WaitOutcome::Ready;
    }

  private:
    KeyDecoder decoder_;
};

InputEvent Key(std::uint8_t code, bool more = false) {
    return {InputEvent::Kind::Key, code, more};
}
const InputEvent Resized{InputEvent::Kind::Resized};
const InputEvent Resumed{InputEvent::Kind::Resumed};
const InputEvent Tick{InputEvent::Kind::Tick};
const InputEvent Ended{InputEvent::Kind::Ended};

std::vector<InputEvent> Drain(EventStream& events, std::size_t count) {
    std::vector<InputEvent> seen;
    for (std::size_t i = 0; i < count; ++i) seen.push_back(events.Next());
    return seen;
}

// Keys as the key reader gives them (a special key as 0 and its code), changes where they
// came, and the end of input last, for as often as it is asked; a key says when more keys of
// the same read wait behind it.
TEST(EventStream, KeysAndChangesInOrderThenTheEnd) {
    ScriptedConsole console;
    console.script = {Bytes{" \x1B[A"}, Change{ConsoleChange::Resized}, Bytes{"\x7F"},
                      Change{ConsoleChange::Resumed}};
    EventStream events(console);
    EXPECT_EQ(Drain(events, 8), (std::vector<InputEvent>{Key(32, true), Key(0, true), Key(72),
                                                         Resized, Key(8), Resumed, Ended, Ended}));
}

// A tick comes once its time has passed with nothing else, and never before a key waiting;
// a wait that ends early goes on for what is left of the time, and no longer.
TEST(EventStream, ATickWhenNothingElseCameInTime) {
    using Waits = std::vector<std::optional<std::chrono::milliseconds>>;
    const struct {
        const char* what;
        std::deque<std::variant<Bytes, Change, Silence, Wake>> before;
        Waits waits;
    } cases[] = {
        {"silence", {Silence{}}, {30ms}},
        {"woken early twice", {Wake{10ms}, Wake{15ms}, Silence{}}, {30ms, 20ms, 5ms}},
        {"woken at the time", {Wake{30ms}}, {30ms}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedConsole console;
        console.script = c.before;
        console.script.push_back(Bytes{" "});
        console.script.push_back(Silence{});
        EventStream events(console, &ScriptedNow);
        EXPECT_EQ(events.Next(30ms), Tick);
        EXPECT_EQ(console.waits, c.waits);
        EXPECT_EQ(events.Next(30ms), Key(32));
        EXPECT_EQ(events.Next(), Ended);
    }
}

}  // namespace
