/*
 * Starts the viewing position and moves it, deriving year and season from the turn so they agree.
 */
#include "viewer_state.h"

#include "turn_queries.h"

ViewerState StartViewerState(const TurnRecord& record) {
    ViewerState state;
    state.RecordedTurns = CountRecordedTurns(record);
    return state;
}

void GoToTurn(ViewerState& state, std::uint16_t turn) {
    state.Turn = turn;
    state.Year = YearOfTurn(turn);
    state.Season = SeasonOfTurn(turn);
}
