#include "turn_loop.h"

#include "autoplay.h"
#include "campaign_view.h"
#include "command_line.h"
#include "event_stream.h"
#include "screen_output.h"
#include "shapes_map.h"
#include "system_beep.h"
#include "turn_navigation.h"

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input,
               const ViewerSetup& setup) {
    ViewerState state = StartViewerState(record);
    GoToTurn(state, setup.startTurn);
    Autoplay autoplay;
    std::optional<CampaignView> campaign;
    if (setup.campaign) {
        campaign.emplace(record, texts, setup.me);
        // P plays in every campaign view; without --play, from a pause.
        autoplay = Autoplay(setup.play.value_or(DefaultPlayInterval), setup.startTurn, texts);
        if (!setup.play) autoplay.Pause();
    } else if (setup.play) {
        autoplay = Autoplay(*setup.play, setup.startTurn, texts);
    }
    CampaignView* view = campaign ? &*campaign : nullptr;
    TurnDisplay display(record, texts, {WriteScreen, OutputScreenSize, DrawShapesMap},
                        input.LightBackground(), setup.layout);
    EventStream events(input);
    SetStatusLines(display, state, autoplay, view);
    display.Show(state.Year, state.Season);
    while (true) {
        // Playing waits while the window is too small to show the turn.
        const InputEvent event =
            events.Next(display.ShowingNotice() ? std::nullopt : autoplay.Wait(state));
        // The terminal may say what its background is long after the first screen.
        if (input.LightBackground()) display.UseBlackBackground();
        if (!StepViewer(state, display, event, SystemBeep, autoplay, view)) return;
    }
}
