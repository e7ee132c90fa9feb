// Playing the campaign on its own: a step forward every so long, from the start turn to the
// last recorded one, where it stays without a beep. P pauses and plays on; at the end it
// plays again from the start. The waiting is the event stream's timer.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "program_texts.h"

struct ViewerState;

inline constexpr std::uint8_t PlayKey = 'p';
inline constexpr std::uint8_t PlayKeyShifted = 'P';

class Autoplay {
  public:
    // Off: no steps of its own, no status line, P is any other key.
    Autoplay() = default;
    Autoplay(std::chrono::milliseconds interval, std::uint16_t startTurn,
             const ProgramTexts& texts);

    // How long until the next step of its own; nullopt while none will come (off, paused, or
    // at the last recorded turn).
    std::optional<std::chrono::milliseconds> Wait(const ViewerState& state) const;
    // A tick of the timer: a step forward, unless at the last recorded turn.
    void Tick(ViewerState& state) const;
    // P: pause, play on, or at the end play again from the start. False for any other key.
    bool TakeKey(ViewerState& state, std::uint8_t key);
    // The line under the key line, in `columns` where the reader reads both languages and
    // both do not fit (the Japanese alone then); empty when off, or when the player's
    // controls show it.
    std::string_view StatusLine(const ViewerState& state, std::size_t columns) const;
    // Playing now: on, not paused, and not yet at the last recorded turn.
    bool Playing(const ViewerState& state) const { return Wait(state).has_value(); }
    void Pause() { paused_ = true; }
    // From the next step on; the playing line says it.
    void SetInterval(std::chrono::milliseconds interval);
    // The lines worded again in the language and charset of `texts`.
    void SetTexts(const ProgramTexts& texts);
    // Where P at the end plays again from.
    void SetStartTurn(std::uint16_t turn) { startTurn_ = turn; }

  private:
    bool on_ = false;
    bool paused_ = false;
    std::chrono::milliseconds interval_{0};
    std::uint16_t startTurn_ = 1;
    // A line as the reader reads it, and in one language where both do not fit.
    struct Line {
        std::string whole, shorter;
    };
    Line Told(const Words& words) const;

    Writing writing_;
    Line playingLine_;
    Line pausedLine_;
    Line finishedLine_;
};

// "1", "0.5", "0.05", "2.25": seconds as a person writes them.
std::string FormatSeconds(std::chrono::milliseconds interval);
