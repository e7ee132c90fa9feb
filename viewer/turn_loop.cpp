#include "turn_loop.h"

#include <string>

#include "console_input.h"
#include "key_reader.h"
#include "screen_output.h"
#include "system_beep.h"
#include "turn_queries.h"

namespace {

void StepForward(ViewerState& state, const std::function<void()>& beep) {
    if (state.Turn >= state.RecordedTurns) return beep();
    ++state.Turn;
    if (state.Season == 3) {
        state.Season = 0;
        ++state.Year;
    } else {
        ++state.Season;
    }
}

void StepBack(ViewerState& state, const std::function<void()>& beep) {
    if (state.Turn == 1) return beep();
    --state.Turn;
    if (state.Season == 0) {
        state.Season = 3;
        --state.Year;
    } else {
        --state.Season;
    }
}

}  // namespace

ViewerState StartViewerState(const TurnRecord& record) {
    ViewerState state;
    state.RecordedTurns = CountRecordedTurns(record);
    return state;
}

bool HandleKey(ViewerState& state, std::uint8_t key, const std::function<void()>& beep) {
    if (key == EscapeKeyCode) return false;
    if (key == SpaceKey) StepForward(state, beep);
    if (key == BackspaceKey) StepBack(state, beep);
    return true;
}

void RunViewerLoop(ViewerState& state, TurnDisplay& display, const ViewerPorts& ports) {
    while (true) {
        display.Show(state.Year, state.Season);
        const std::optional<std::uint8_t> key = ports.readKey();
        if (!key || !HandleKey(state, *key, ports.beep)) return;
    }
}

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input) {
    ViewerState state = StartViewerState(record);
    TurnDisplay display(record, texts, {WriteScreen, OutputScreenSize}, input.LightBackground());
    // After a resize the old drawing lies elsewhere, and after a stop and continue the shell
    // has had the screen: either way, draw it again from a cleared screen.
    input.OnNotice([&](ConsoleNotice) { display.ShowAfresh(state.Year, state.Season); });
    KeyReader reader(input.Events());
    const ViewerPorts ports{[&] { return reader.ReadKey(); }, SystemBeep};
    RunViewerLoop(state, display, ports);
    input.OnNotice({});
}
