// Asks the terminal for its background colour at start-up, fenced by a device-attributes
// question so that a terminal which does not know the first costs no waiting.
#pragma once

#include <chrono>
#include <string>

#include "terminal_answers.h"

// The longest the first screen waits for the background colour; answers that come later are
// still taken out of the input by `answers`.
inline constexpr std::chrono::milliseconds BackgroundProbeBound{100};

// Writes both questions to `out` and feeds what `in` (a terminal in raw mode) sends to
// `answers` until the device attributes are answered or `bound` has passed. Returns the keys
// typed meanwhile. A failed write or read raises an InOutError.
std::string ProbeBackground(int in, int out, TerminalAnswers& answers,
                            std::chrono::milliseconds bound = BackgroundProbeBound);

// Whether the terminal named by TERM answers the questions without printing them; terminals
// that take an unknown OSC sequence for text (the Linux console) are not asked.
bool TerminalTakesQuestions(const char* term);
