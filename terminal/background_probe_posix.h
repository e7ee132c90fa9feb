// Asks the terminal for its background colour at start-up, fenced by a device-attributes
// question so that a terminal which does not know the first costs no waiting.
#pragma once

#include <chrono>
#include <optional>
#include <string>

inline constexpr std::chrono::milliseconds BackgroundProbeBound{100};

struct BackgroundProbe {
    std::optional<bool> light;  // nullopt: the terminal did not say
    std::string unanswered;     // bytes read that were no answer: keys typed meanwhile
};

// Writes both questions to `out` and reads `in` (a terminal in raw mode) until the device
// attributes are answered or `bound` has passed. A failed write or read raises an InOutError.
BackgroundProbe ProbeBackground(int in, int out,
                                std::chrono::milliseconds bound = BackgroundProbeBound);

// Whether the terminal named by TERM answers the questions without printing them; terminals
// that take an unknown OSC sequence for text (the Linux console) are not asked.
bool TerminalTakesQuestions(const char* term);
