#include "turn_loop.h"

#include <string>

#include "console_input.h"
#include "key_reader.h"
#include "screen_control.h"
#include "screen_output.h"
#include "system_beep.h"
#include "turn_queries.h"
#include "turn_screen.h"

namespace {

// Enough for the largest screen in either encoding, so drawing never allocates.
constexpr std::size_t ScreenCapacity = 4096;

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

void RunViewerLoop(ViewerState& state, const TurnRecord& record, const ProgramTexts& texts,
                   const ViewerPorts& ports) {
    std::string screen;
    screen.reserve(ScreenCapacity);
    while (true) {
        screen.clear();
        DrawTurnScreen(screen, record, texts, state.Year, state.Season);
        ports.writeScreen(screen);
        const std::optional<std::uint8_t> key = ports.readKey();
        if (!key || !HandleKey(state, *key, ports.beep)) return;
    }
}

void RunViewer(const TurnRecord& record, const ProgramTexts& texts) {
    ViewerState state = StartViewerState(record);
    std::string resumeScreen;
    // After a stop and continue the shell has had the screen: clear it and draw again.
    const auto redrawAfterResume = [&] {
        resumeScreen.clear();
        ClearScreen(resumeScreen);
        DrawTurnScreen(resumeScreen, record, texts, state.Year, state.Season);
        WriteScreen(resumeScreen);
    };
    const std::unique_ptr<ConsoleInput> input = OpenConsoleInput(redrawAfterResume);
    KeyReader reader(input->Events());
    const ViewerPorts ports{WriteScreen, [&] { return reader.ReadKey(); }, SystemBeep};
    RunViewerLoop(state, record, texts, ports);
}
