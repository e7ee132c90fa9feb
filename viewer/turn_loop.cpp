#include "turn_loop.h"

#include "event_stream.h"
#include "screen_output.h"
#include "system_beep.h"
#include "turn_navigation.h"

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input) {
    ViewerState state = StartViewerState(record);
    TurnDisplay display(record, texts, {WriteScreen, OutputScreenSize}, input.LightBackground());
    EventStream events(input);
    display.Show(state.Year, state.Season);
    while (true) {
        const InputEvent event = events.Next();
        // The terminal may say what its background is long after the first screen.
        if (input.LightBackground()) display.UseBlackBackground();
        if (!StepViewer(state, display, event, SystemBeep)) return;
    }
}
