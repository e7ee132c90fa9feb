// The console as a source of key events for as long as the viewer runs. On a terminal it
// switches input to raw mode (waiting, as a background job, to be brought to the foreground),
// learns whether the background is light, and gives the terminal back as it was found on
// every way out: return, exception, and the signals that end or stop the program.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "console_event.h"

// What happened to the console itself while the program waited.
enum class ConsoleChange : std::uint8_t {
    Resumed,  // stopped and continued: the screen is whatever the shell left
    Resized,  // the window changed size
};

// Sees every chunk of raw input before it is decoded (a diagnostic).
using InputObserver = std::function<void(std::span<const std::uint8_t>)>;

class ConsoleInput {
  public:
    virtual ~ConsoleInput() = default;
    virtual ConsoleEventSource& Events() = 0;

    // True when the terminal said, or COLORFGBG says, that its background is light.
    bool LightBackground() const { return lightBackground_; }

    // The oldest change not yet taken; a burst of resizes is one. A wait for events ends when
    // one comes.
    std::optional<ConsoleChange> TakeChange() {
        if (changes_.empty()) return std::nullopt;
        const ConsoleChange change = changes_.front();
        changes_.pop_front();
        return change;
    }
    void OnBytes(InputObserver observer) { onBytes_ = std::move(observer); }

  protected:
    void Record(ConsoleChange change) {
        if (changes_.empty() || changes_.back() != change) changes_.push_back(change);
    }
    bool ChangePending() const { return !changes_.empty(); }
    void Observe(std::span<const std::uint8_t> bytes) const {
        if (onBytes_) onBytes_(bytes);
    }

    bool lightBackground_ = false;

  private:
    std::deque<ConsoleChange> changes_;
    InputObserver onBytes_;
};

// The console of standard input; a failed console operation raises an InOutError.
std::unique_ptr<ConsoleInput> OpenConsoleInput();
