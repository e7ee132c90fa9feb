// The console as a source of key events for as long as the viewer runs. On a terminal it
// switches input to raw mode (waiting, as a background job, to be brought to the foreground),
// learns whether the background is light, and gives the terminal back as it was found on
// every way out: return, exception, and the signals that end or stop the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "console_event.h"

// What happened to the console while the program waited for a key.
enum class ConsoleNotice {
    Resumed,  // stopped and continued: the screen is whatever the shell left
    Resized,  // the window changed size
};

using NoticeHandler = std::function<void(ConsoleNotice)>;
// Sees every chunk of raw input before it is decoded (a diagnostic).
using InputObserver = std::function<void(std::span<const std::uint8_t>)>;

class ConsoleInput {
  public:
    virtual ~ConsoleInput() = default;
    virtual ConsoleEventSource& Events() = 0;

    // True when the terminal said, or COLORFGBG says, that its background is light.
    bool LightBackground() const { return lightBackground_; }

    // The handler runs on the main thread, inside a wait for keys; a burst of resizes calls it
    // once. Without one, notices are dropped.
    void OnNotice(NoticeHandler handler) { onNotice_ = std::move(handler); }
    void OnBytes(InputObserver observer) { onBytes_ = std::move(observer); }

  protected:
    void Notify(ConsoleNotice notice) const {
        if (onNotice_) onNotice_(notice);
    }
    void Observe(std::span<const std::uint8_t> bytes) const {
        if (onBytes_) onBytes_(bytes);
    }

    bool lightBackground_ = false;

  private:
    NoticeHandler onNotice_;
    InputObserver onBytes_;
};

// The console of standard input; a failed console operation raises an InOutError.
std::unique_ptr<ConsoleInput> OpenConsoleInput();
