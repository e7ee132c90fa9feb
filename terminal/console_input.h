// The console as a source of key events for as long as the viewer runs. On a terminal it
// switches input to raw mode and gives the terminal back as it was found on every way out:
// return, exception, and the signals that end or stop the program.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "console_event.h"

class ConsoleInput {
  public:
    virtual ~ConsoleInput() = default;
    virtual ConsoleEventSource& Events() = 0;
};

// `onResume` runs on the main thread, inside a wait for keys, after the program was stopped
// (Ctrl+Z) and continued: the screen is then whatever the shell left, so redraw it.
// `onBytes`, when given, sees every chunk of raw input before it is decoded (a diagnostic).
using InputObserver = std::function<void(std::span<const std::uint8_t>)>;
std::unique_ptr<ConsoleInput> OpenConsoleInput(std::function<void()> onResume,
                                               InputObserver onBytes = {});
