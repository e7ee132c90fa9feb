// A console event queue scripted by a test: events come out in order, and the input ends
// when the script runs out.
#pragma once

#include <deque>

#include "console_event.h"

class ScriptedEvents : public ConsoleEventSource {
  public:
    std::deque<ConsoleEvent> queue;
    int waits = 0;

    bool TakeEvent(ConsoleEvent& event) override {
        if (queue.empty()) return false;
        event = queue.front();
        queue.pop_front();
        return true;
    }
    WaitOutcome Wait(std::optional<std::chrono::milliseconds>) override {
        ++waits;
        return queue.empty() ? WaitOutcome::Ended : WaitOutcome::Ready;
    }
};
