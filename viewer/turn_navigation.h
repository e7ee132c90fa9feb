// Stepping through the recorded turns: Space a season forward, Backspace a season back, a
// beep at either end, Esc to leave. Driven one event at a time, so the console's loop and a
// page driven by its own events take the same steps.
#pragma once

#include <cstdint>
#include <functional>

#include "autoplay.h"
#include "event_stream.h"
#include "turn_display.h"
#include "turn_record.h"
#include "viewer_state.h"

// Acts on one key code; false when the key ends the viewing.
bool HandleKey(ViewerState& state, std::uint8_t key, const std::function<void()>& beep);

class CampaignView;

// One step on one event: a key acts and shows the turn it leads to, a resize or a continue
// shows the turn from a cleared screen, a tick plays on when playing and else changes nothing.
// In a campaign view (`campaign` given) its keys act first and its lines go under the key
// line. False when the event ends the viewing (Esc, the end of input); the last screen then
// stays as drawn.
bool StepViewer(ViewerState& state, TurnDisplay& display, const InputEvent& event,
                const std::function<void()>& beep, Autoplay& autoplay,
                CampaignView* campaign = nullptr);

// The lines under the key line for `state`: the campaign view's, or the player's alone.
void SetStatusLines(TurnDisplay& display, const ViewerState& state, const Autoplay& autoplay,
                    const CampaignView* campaign);
