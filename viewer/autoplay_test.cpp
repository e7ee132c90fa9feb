/*
 * Drives Autoplay through StepViewer with scripted ticks and keys, and through StatusLine directly
 * for the wording. The Playing fixture logs the turn and screen of each showing and counts the
 * beeps, so a test can compare the whole run with an expected list. An event that draws nothing
 * leaves no entry, which is how ignored ticks are told from redraws.
 */
#include "autoplay.h"

#include <gtest/gtest.h>

#include <vector>

#include "history_fixture.h"
#include "turn_navigation.h"

namespace {

using std::chrono::milliseconds;

const InputEvent Tick{InputEvent::Kind::Tick};
InputEvent Key(std::uint8_t key) {
    return {InputEvent::Kind::Key, key};
}

// The viewer playing over a scripted stream of events: what each showing drew, and beeps.
struct Playing {
    HistoryImage image;
    TurnRecord record;
    ProgramTexts texts = MakeProgramTexts(OutputCharset::Utf8);
    ViewerState state;
    Autoplay autoplay;
    std::vector<std::uint16_t> turns;  // the turn of each showing
    std::vector<std::string> screens;
    int beeps = 0;

    // The image must have its turns before it is decoded, and the state is made from the decoded
    // record. The start turn goes both to the state and to Autoplay, so a replay returns to where
    // the test began.
    Playing(std::size_t recordedTurns, std::uint16_t startTurn) {
        image.RecordTurns(recordedTurns);
        record = image.Decoded();
        state = StartViewerState(record);
        GoToTurn(state, startTurn);
        autoplay = Autoplay(milliseconds(250), startTurn, texts);
    }
    // False once an event ends the viewing.
    bool Run(const std::vector<InputEvent>& events) {
        // Each Run makes a new display, while state, autoplay, turns, screens and beeps carry
        // over. Expected lists and counts therefore cover every Run of the test so far.
        TurnDisplay display(record, texts,
                            {[&](std::string_view screen) {
                                 turns.push_back(state.Turn);
                                 screens.emplace_back(screen);
                             },
                             {}},
                            false);
        for (const InputEvent& event : events) {
            if (!StepViewer(
                    state, display, event, [&] { ++beeps; }, autoplay))
                return false;
        }
        return true;
    }
    // Looks only at the newest screen, and is false when nothing has been drawn.
    bool LastShows(const std::string& line) const {
        return !screens.empty() && screens.back().find(line) != std::string::npos;
    }
};

// Both languages where they fit the turn screen's width; the playing line does not, and says
// it in Japanese.
const std::string PlayingLine = "再生中 0.25秒/季 ・ P: 一時停止";
const std::string PausedLine = "一時停止中 ・ P: 再生 / paused, P plays";
const std::string FinishedLine = "再生終了 ・ P: もう一度 / at the end, P plays again";

TEST(Autoplay, TicksStepToTheLastRecordedTurnAndStayThereWithoutABeep) {
    Playing play(5, 2);
    EXPECT_EQ(play.autoplay.Wait(play.state), milliseconds(250));
    ASSERT_TRUE(play.Run({Tick, Tick, Tick}));
    EXPECT_EQ(play.turns, (std::vector<std::uint16_t>{3, 4, 5}));
    EXPECT_TRUE(play.LastShows(FinishedLine));
    // At the end nothing more is waited for, and a stray tick changes nothing.
    EXPECT_EQ(play.autoplay.Wait(play.state), std::nullopt);
    ASSERT_TRUE(play.Run({Tick}));
    // Still the three showings of the first Run: the stray tick drew nothing.
    EXPECT_EQ(play.turns.size(), 3u);
    EXPECT_EQ(play.beeps, 0);
}

TEST(Autoplay, PPausesAndPlaysOnAndAtTheEndPlaysAgainFromTheStart) {
    Playing play(4, 2);
    ASSERT_TRUE(play.Run({Key('p')}));
    EXPECT_TRUE(play.LastShows(PausedLine));
    EXPECT_EQ(play.autoplay.Wait(play.state), std::nullopt);
    ASSERT_TRUE(play.Run({Tick, Key('P')}));
    EXPECT_TRUE(play.LastShows(PlayingLine));
    ASSERT_TRUE(play.Run({Tick, Tick, Key('p')}));
    // Showing by showing: the pause redraws 2, the tick while paused adds nothing, playing on
    // redraws 2, two ticks give 3 and 4, and P at the end goes back to 2.
    EXPECT_EQ(play.turns, (std::vector<std::uint16_t>{2, 2, 3, 4, 2}));
    EXPECT_TRUE(play.LastShows(PlayingLine));
}

TEST(Autoplay, SpaceBackspaceAndEscKeepTheirMeaningsWhilePlaying) {
    Playing play(3, 1);
    ASSERT_TRUE(play.Run({Key(SpaceKey), Key(SpaceKey), Key(SpaceKey), Key(BackspaceKey), Tick}));
    // The third Space finds turn 3 to be the last, so it beeps and shows 3 again. Backspace then
    // leaves the end, which makes a step due once more, and the tick returns to 3.
    EXPECT_EQ(play.turns, (std::vector<std::uint16_t>{2, 3, 3, 2, 3}));
    EXPECT_EQ(play.beeps, 1);
    EXPECT_FALSE(play.Run({Key(EscapeKeyCode), Tick}));
    // Esc ends the Run before its tick is taken, so the count stays at five.
    EXPECT_EQ(play.turns.size(), 5u);
}

TEST(Autoplay, OffItNeitherTicksNorTakesP) {
    Playing play(5, 1);
    play.autoplay = Autoplay();
    EXPECT_EQ(play.autoplay.Wait(play.state), std::nullopt);
    ASSERT_TRUE(play.Run({Tick, Key('p')}));
    // The one showing is the redraw for P, which acts as any other key here; the tick draws
    // nothing.
    EXPECT_EQ(play.turns, (std::vector<std::uint16_t>{1}));
    EXPECT_EQ(play.screens.back().find("P:"), std::string::npos);
}

TEST(Autoplay, OneRecordedTurnIsAtItsEndAlready) {
    Playing play(1, 1);
    EXPECT_EQ(play.autoplay.Wait(play.state), std::nullopt);
    ASSERT_TRUE(play.Run({Key('p'), Key('p')}));
    // The first P pauses and the second lifts the pause. Neither replays, and the finished line
    // comes back because the turn is still the last.
    EXPECT_EQ(play.turns, (std::vector<std::uint16_t>{1, 1}));
    EXPECT_TRUE(play.LastShows(FinishedLine));
}

TEST(FormatSeconds, AsAPersonWritesThem) {
    // The cases cover whole seconds, which get no point, zeros inside the fraction that must stay
    // (50 and 1010), and a fraction of full length (2125).
    const std::pair<int, const char*> cases[] = {
        {1000, "1"}, {500, "0.5"}, {50, "0.05"}, {2125, "2.125"}, {3600000, "3600"}, {1010, "1.01"},
    };
    for (auto [ms, text] : cases) EXPECT_EQ(FormatSeconds(milliseconds(ms)), text) << ms;
}

}  // namespace

namespace {

// The playing line in the reader's language: both where both fit, else the Japanese alone;
// one language whole at the turn screen's width.
TEST(Autoplay, ThePlayingLineInTheReadersLanguageAndTheWidth) {
    HistoryImage image;
    // Four turns keep the starting state short of the end, so StatusLine takes the playing line.
    image.RecordTurns(4);
    const TurnRecord record = image.Decoded();
    const ViewerState state = StartViewerState(record);
    const struct {
        Language language;
        std::size_t columns;
        std::string line;
    } cases[] = {
        {Language::Both, 80,
         "再生中 0.25秒/季 ・ P: 一時停止 / playing, 0.25 s a season, P pauses"},
        {Language::Both, 56, "再生中 0.25秒/季 ・ P: 一時停止"},
        {Language::English, 56, "playing, 0.25 s a season, P pauses"},
        {Language::Japanese, 56, "再生中 0.25秒/季 ・ P: 一時停止"},
    };
    for (const auto& c : cases) {
        const Autoplay autoplay(milliseconds(250), 1,
                                MakeProgramTexts(OutputCharset::Utf8, c.language));
        EXPECT_EQ(autoplay.StatusLine(state, c.columns), c.line) << c.columns;
    }
}

}  // namespace
