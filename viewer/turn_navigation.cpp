#include "turn_navigation.h"

#include "campaign_view.h"

namespace {

void StepForward(ViewerState& state, const std::function<void()>& beep) {
    // Turn counts from 1, so >= also stops a record of no turns: 1 >= 0 beeps. Otherwise turn 4,
    // 1551 season 3, leads to turn 5, 1552 season 0.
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

bool HandleKey(ViewerState& state, std::uint8_t key, const std::function<void()>& beep) {
    if (key == EscapeKeyCode) return false;
    if (key == SpaceKey) StepForward(state, beep);
    if (key == BackspaceKey) StepBack(state, beep);
    return true;
}

void SetStatusLines(TurnDisplay& display, const ViewerState& state, const Autoplay& autoplay,
                    const CampaignView* campaign) {
    if (campaign) {
        display.SetStatusLines(campaign->StatusLines(state, autoplay, display.StatusColumns()));
        display.SetMarks(campaign->Marks());
    } else {
        display.SetStatusLine(autoplay.StatusLine(state, display.StatusColumns()));
    }
}

bool StepViewer(ViewerState& state, TurnDisplay& display, const InputEvent& event,
                const std::function<void()>& beep, Autoplay& autoplay, CampaignView* campaign) {
    switch (event.kind) {
        case InputEvent::Kind::Key: {
            const KeyOutcome outcome =
                campaign ? campaign->TakeKey(state, event.key, beep) : KeyOutcome::NotTaken;
            if (outcome == KeyOutcome::Pending) return true;
            const bool taken = outcome == KeyOutcome::Taken;
            if (!taken && !autoplay.TakeKey(state, event.key) &&
                !HandleKey(state, event.key, beep)) {
                display.ShowOwed();
                return false;
            }
            // In the campaign views a burst of keys is drawn once, with its last key's lines;
            // without them every key keeps its own screen.
            if (campaign && event.more) {
                display.ShowLater(state.Year, state.Season);
            } else {
                SetStatusLines(display, state, autoplay, campaign);
                display.Show(state.Year, state.Season);
            }
            return true;
        }
        case InputEvent::Kind::Resized:
        case InputEvent::Kind::Resumed:
            // After a resize the old drawing lies elsewhere, and after a stop and continue the
            // shell has had the screen: either way, draw it again from a cleared screen, its
            // lines fitted to the window as it is now.
            SetStatusLines(display, state, autoplay, campaign);
            display.ShowAfresh(state.Year, state.Season);
            return true;
        case InputEvent::Kind::Tick:
            if (!autoplay.Wait(state)) return true;
            autoplay.Tick(state);
            SetStatusLines(display, state, autoplay, campaign);
            display.Show(state.Year, state.Season);
            return true;
        case InputEvent::Kind::Ended:
            display.ShowOwed();
            return false;
    }
    return true;
}
