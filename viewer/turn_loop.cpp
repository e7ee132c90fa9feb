#include "turn_loop.h"

#include "key_reader.h"
#include "screen_output.h"
#include "system_beep.h"
#include "turn_navigation.h"

void RunViewer(const TurnRecord& record, const ProgramTexts& texts, ConsoleInput& input) {
    ViewerState state = StartViewerState(record);
    TurnDisplay display(record, texts, {WriteScreen, OutputScreenSize}, input.LightBackground());
    // After a resize the old drawing lies elsewhere, and after a stop and continue the shell
    // has had the screen: either way, draw it again from a cleared screen.
    input.OnNotice([&](ConsoleNotice) { display.ShowAfresh(state.Year, state.Season); });
    KeyReader reader(input.Events());
    const auto readKey = [&] {
        const std::optional<std::uint8_t> key = reader.ReadKey();
        // The terminal may say what its background is long after the first screen.
        if (input.LightBackground()) display.UseBlackBackground();
        return key;
    };
    const ViewerPorts ports{readKey, SystemBeep};
    RunViewerLoop(state, display, ports);
    input.OnNotice({});
}
