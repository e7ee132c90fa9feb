/*
 * Steps a ViewerState on by one turn for a timer tick and chooses the status line that goes with
 * it. Wait is the one test of whether a step is due, and Tick asks it too, so being off, paused or
 * at the end holds the turn by the same rule. The three lines are worded whenever the interval or
 * the texts change, and StatusLine only picks one and its width.
 */
#include "autoplay.h"

#include "catalogue.h"
#include "screen_control.h"
#include "typed_text.h"
#include "viewer_state.h"

namespace {

bool AtEnd(const ViewerState& state) {
    return state.Turn >= state.RecordedTurns;
}

}  // namespace

Autoplay::Autoplay(std::chrono::milliseconds interval, std::uint16_t startTurn,
                   const ProgramTexts& texts)
    : on_(true), interval_(interval), startTurn_(startTurn), writing_(texts.Writer()) {
    SetInterval(interval);
}

void Autoplay::SetTexts(const ProgramTexts& texts) {
    writing_ = texts.Writer();
    // Words the kept lines again, which needs writing_ set first.
    SetInterval(interval_);
}

Autoplay::Line Autoplay::Told(const Words& words) const {
    const Writing shorter{
        writing_.language == Language::Both ? Language::Japanese : writing_.language,
        writing_.charset};
    return {writing_(words), shorter(words)};
}

void Autoplay::SetInterval(std::chrono::milliseconds interval) {
    interval_ = interval;
    playingLine_ = Told(Say("play.playing", {{"seconds", Same(FormatSeconds(interval))}}));
    pausedLine_ = Told(Say("play.paused"));
    finishedLine_ = Told(Say("play.finished"));
}

std::optional<std::chrono::milliseconds> Autoplay::Wait(const ViewerState& state) const {
    if (!on_ || paused_ || AtEnd(state)) return std::nullopt;
    return interval_;
}

void Autoplay::Tick(ViewerState& state) const {
    if (Wait(state)) GoToTurn(state, static_cast<std::uint16_t>(state.Turn + 1));
}

bool Autoplay::TakeKey(ViewerState& state, std::uint8_t key) {
    if (!on_ || (key != PlayKey && key != PlayKeyShifted)) return false;
    // A replay leaves paused_ alone, so playing goes on at once. With one recorded turn there is
    // nothing to replay and P toggles the pause.
    if (!paused_ && AtEnd(state) && state.RecordedTurns > 1) {
        // A start turn at or past the end would finish at once, so playing starts from turn 1
        // then.
        GoToTurn(state, startTurn_ < state.RecordedTurns ? startTurn_ : 1);
    } else {
        paused_ = !paused_;
    }
    return true;
}

std::string_view Autoplay::StatusLine(const ViewerState& state, std::size_t columns) const {
    if (!on_) return {};
    const Line& line = paused_ ? pausedLine_ : AtEnd(state) ? finishedLine_ : playingLine_;
    return TextColumns(line.whole, writing_.charset) <= columns ? line.whole : line.shorter;
}

std::string FormatSeconds(std::chrono::milliseconds interval) {
    const auto milliseconds = static_cast<unsigned>(interval.count());
    std::string text;
    AppendDecimal(text, milliseconds / 1000);
    unsigned fraction = milliseconds % 1000;
    if (fraction == 0) return text;
    text += '.';
    // Stops once nothing remains, so no trailing zeros: 50 gives 0 for the hundreds, then 5, hence
    // "0.05".
    for (unsigned place = 100; fraction != 0; place /= 10) {
        text += static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
    return text;
}
