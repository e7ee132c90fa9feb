/*
 * Merges console changes, decoded keys and elapsed time into single events, looking on each pass
 * for a change, a key, the end and the deadline, in that order, before waiting.
 */
#include "event_stream.h"

namespace {

InputEvent FromChange(ConsoleChange change) {
    return {change == ConsoleChange::Resized ? InputEvent::Kind::Resized
                                             : InputEvent::Kind::Resumed};
}

}  // namespace

InputEvent EventStream::Next(std::optional<std::chrono::milliseconds> tickAfter) {
    std::optional<Clock::time_point> deadline;
    if (tickAfter) deadline = now_() + *tickAfter;
    while (true) {
        if (const std::optional<ConsoleChange> change = console_.TakeChange()) {
            return FromChange(*change);
        }
        if (reader_.KeyPressed()) {
            const std::uint8_t key = *reader_.ReadKey();
            return {InputEvent::Kind::Key, key, reader_.KeyPressed()};
        }
        // Tested after the keys, so those still queued go out before the end.
        if (ended_) return {InputEvent::Kind::Ended};
        std::optional<std::chrono::milliseconds> left;
        if (deadline) {
            // Rounded up: 0.4 ms left waits 1 ms, where truncation to 0 would tick early.
            left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now_());
            if (left->count() <= 0) return {InputEvent::Kind::Tick};
        }
        if (console_.Events().Wait(left) == WaitOutcome::Ended) ended_ = true;
    }
}
