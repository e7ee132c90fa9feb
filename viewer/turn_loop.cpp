#include "turn_loop.h"

#include "autoplay.h"
#include "event_stream.h"
#include "screen_output.h"
#include "system_beep.h"
#include "turn_navigation.h"

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input,
               const ViewerSetup& setup) {
    ViewerState state = StartViewerState(record);
    GoToTurn(state, setup.startTurn);
    Autoplay autoplay = setup.play ? Autoplay(*setup.play, setup.startTurn, texts) : Autoplay();
    TurnDisplay display(record, texts, {WriteScreen, OutputScreenSize}, input.LightBackground(),
                        setup.layout);
    EventStream events(input);
    display.SetStatusLine(autoplay.StatusLine(state));
    display.Show(state.Year, state.Season);
    while (true) {
        const InputEvent event = events.Next(autoplay.Wait(state));
        // The terminal may say what its background is long after the first screen.
        if (input.LightBackground()) display.UseBlackBackground();
        if (!StepViewer(state, display, event, SystemBeep, autoplay)) return;
    }
}
