/*
 * Tests the stepping by feeding scripted events to StepViewer with playing off and no campaign
 * view. Replay runs a list of key codes over a history of a given length and notes the turn at
 * each drawing, the beeps and the final state. The last test sends events other than keys and
 * looks at the bytes written instead.
 */
#include "turn_navigation.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "history_fixture.h"

namespace {

constexpr std::uint8_t Space = SpaceKey;
constexpr std::uint8_t Back = BackspaceKey;
constexpr std::uint8_t Esc = EscapeKeyCode;

// A step with playing off, as the viewer steps without --play.
bool StepViewer(ViewerState& state, TurnDisplay& display, const InputEvent& event,
                const std::function<void()>& beep) {
    // A new Autoplay for each step, so nothing that plays carries over from one key to the next.
    Autoplay off;
    return ::StepViewer(state, display, event, beep, off);
}

struct Turn {
    std::uint16_t year;
    std::uint8_t season;
    bool operator==(const Turn&) const = default;
};

// Lets a failed comparison print readable turns. The cast is needed because a std::uint8_t would
// be printed as a character.
std::ostream& operator<<(std::ostream& out, const Turn& turn) {
    return out << turn.year << "/" << int(turn.season);
}

// Runs the loop over scripted key codes and records what each pass drew and every beep.
struct Replay {
    std::vector<Turn> drawn;
    int beeps = 0;
    ViewerState state;

    // Everything happens in the constructor, so a Replay is finished once it is built. The write
    // callback ignores the bytes and reads `state` by reference, which gives the turn at the
    // moment of drawing.
    Replay(std::size_t recordedTurns, std::vector<std::uint8_t> keys) {
        HistoryImage image;
        image.RecordTurns(recordedTurns);
        const TurnRecord record = image.Decoded();
        const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
        std::deque<std::uint8_t> script(keys.begin(), keys.end());
        state = StartViewerState(record);
        TurnDisplay display(record, texts,
                            {[&](std::string_view) {
                                 drawn.push_back({state.Year, state.Season});
                             },
                             {}},
                            false);
        // The first screen is drawn before any key, so `drawn` has one entry more than the keys
        // that drew, and last() always finds one.
        display.Show(state.Year, state.Season);
        const auto beep = [&] { ++beeps; };
        while (!script.empty()) {
            const InputEvent key{InputEvent::Kind::Key, script.front()};
            script.pop_front();
            // Esc breaks off here and leaves the rest of the script unread; a script without Esc
            // just runs out, with no Ended event sent.
            if (!StepViewer(state, display, key, beep)) break;
        }
    }
    Turn last() const { return drawn.back(); }
};

std::vector<std::uint8_t> Repeat(std::uint8_t key, std::size_t count) {
    return std::vector<std::uint8_t>(count, key);
}

std::vector<std::uint8_t> Then(std::vector<std::uint8_t> keys, std::vector<std::uint8_t> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

TEST(TurnLoop, NoOrOneRecordedTurnOnlyBeeps) {
    for (const std::size_t recorded : {0, 1}) {
        const Replay replay(recorded, {Space, Back, Esc});
        // Three drawings: the first screen, then one for Space and one for Backspace, which redraw
        // even though they beep. Esc adds none.
        EXPECT_EQ(replay.drawn, (std::vector<Turn>{{1551, 0}, {1551, 0}, {1551, 0}})) << recorded;
        EXPECT_EQ(replay.beeps, 2);
    }
}

TEST(TurnLoop, FiveRecordedTurns) {
    // Four of the five Spaces step from turn 1 to turn 5, 1552 season 0; the fifth beeps and draws
    // that turn again. Backspace then returns to turn 4, 1551 season 3.
    const Replay replay(5, Then(Repeat(Space, 5), {Back, Esc}));
    EXPECT_EQ(replay.drawn,
              (std::vector<Turn>{
                  {1551, 0}, {1551, 1}, {1551, 2}, {1551, 3}, {1552, 0}, {1552, 0}, {1551, 3}}));
    EXPECT_EQ(replay.beeps, 1);
    EXPECT_EQ(replay.state.Turn, 4);
}

TEST(TurnLoop, AllTurnsRecordedReachesWinterOfTheLastYear) {
    // 288 turns are 72 years of four seasons, 1551 to 1622. The first 287 Spaces reach the last
    // turn, drawn at index 287; the 288th beeps and redraws it at index 288.
    const Replay replay(288, Then(Repeat(Space, 288), {Esc}));
    EXPECT_EQ(replay.drawn[287], (Turn{1622, 3}));
    EXPECT_EQ(replay.last(), (Turn{1622, 3}));
    EXPECT_EQ(replay.beeps, 1);
    EXPECT_EQ(replay.state.Turn, 288);
}

TEST(TurnLoop, BackspaceOnTheFirstTurnBeepsAndStays) {
    const Replay replay(10, {Back, Back, Esc});
    EXPECT_EQ(replay.last(), (Turn{1551, 0}));
    EXPECT_EQ(replay.beeps, 2);
}

TEST(TurnLoop, OtherKeysOnlyRedraw) {
    // Letters, digits, Enter, and an arrow key's two codes: each draws the same screen again.
    const Replay replay(10, {'a', '7', 13, 0, 72, Esc});
    // Six drawings: the first screen and one for each of the five codes before Esc.
    EXPECT_EQ(replay.drawn, std::vector<Turn>(6, Turn{1551, 0}));
    EXPECT_EQ(replay.beeps, 0);
}

TEST(TurnLoop, ASpecialKeyWhoseSecondCodeIsSpaceSteps) {
    // The two codes arrive as separate keys: 0 only redraws, then 32 steps forward as any Space
    // does.
    const Replay replay(10, {0, 32, Esc});  // left Alt with D
    EXPECT_EQ(replay.drawn, (std::vector<Turn>{{1551, 0}, {1551, 0}, {1551, 1}}));
}

TEST(TurnLoop, EscAndTheEndOfInputLeaveWithoutAnotherDrawing) {
    // The Space after Esc is never read, so the first screen and one step make two drawings.
    EXPECT_EQ(Replay(10, {Space, Esc, Space}).drawn.size(), 2U);
    EXPECT_EQ(Replay(10, {Space, Space}).drawn.size(), 3U);
}

}  // namespace

namespace {

// Events that are no keys: a change of the console draws the turn from a cleared screen, a
// tick draws nothing, the end of input ends the viewing without a drawing.
TEST(StepViewer, ChangesRedrawAfreshTicksDoNothingTheEndEnds) {
    HistoryImage image;
    image.RecordTurns(5);
    const TurnRecord record = image.Decoded();
    const ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    std::vector<std::string> writes;
    TurnDisplay display(record, texts,
                        {[&](std::string_view screen) { writes.emplace_back(screen); }, {}}, false);
    ViewerState state = StartViewerState(record);
    const auto beep = [] {};
    display.Show(state.Year, state.Season);
    // The escape sequence that clears the whole screen; a drawing in place doesn't contain it.
    const std::string cleared = "\x1B[2J";
    for (const InputEvent::Kind change : {InputEvent::Kind::Resized, InputEvent::Kind::Resumed}) {
        EXPECT_TRUE(StepViewer(state, display, {change}, beep));
        EXPECT_NE(writes.back().find(cleared), std::string::npos);
    }
    const std::size_t drawn = writes.size();
    EXPECT_TRUE(StepViewer(state, display, {InputEvent::Kind::Tick}, beep));
    EXPECT_FALSE(StepViewer(state, display, {InputEvent::Kind::Ended}, beep));
    // Neither the tick nor the end may write. At the end ShowOwed is called, but no drawing has
    // been put off, so it has nothing to write.
    EXPECT_EQ(writes.size(), drawn);
    EXPECT_EQ(state.Turn, 1);
}

}  // namespace
