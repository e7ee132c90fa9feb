#include "turn_navigation.h"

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

bool StepViewer(ViewerState& state, TurnDisplay& display, std::uint8_t key,
                const std::function<void()>& beep) {
    if (!HandleKey(state, key, beep)) return false;
    display.Show(state.Year, state.Season);
    return true;
}

void RunViewerLoop(ViewerState& state, TurnDisplay& display, const ViewerPorts& ports) {
    display.Show(state.Year, state.Season);
    while (const std::optional<std::uint8_t> key = ports.readKey()) {
        if (!StepViewer(state, display, *key, ports.beep)) return;
    }
}
