// The real turnview as a guest in the user's terminal: it gives the colours back on every way
// out, redraws when the window changes, says when the window is too small, keeps signals the
// user chose to ignore, and draws on black where the terminal's background is light.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>

#include "terminal_session.h"
#include "viewer_in_terminal.h"

namespace {

using namespace std::chrono_literals;

const std::string TooSmall80x19 = "needs 56x20, now 80x19";

class Courtesy : public ViewerInTerminal {
  protected:
    // Every row of the turn screen as it must be: nothing left over from another size.
    void ExpectWholeTurnScreen(const std::string& date) {
        EXPECT_EQ(Screen().RowText(0), date);
        for (const int row : {1, 3, 4, 15, 16, 17}) EXPECT_EQ(Screen().RowText(row), "") << row;
        EXPECT_EQ(Screen().RowText(5).substr(0, 9), "北陸奥");
        EXPECT_EQ(Screen().RowText(14), "  肥後    日向    大隅    薩摩");
        for (int row = 19; row < Screen().RowCount(); ++row) {
            EXPECT_EQ(Screen().RowText(row), "") << row;
        }
    }
    void ExpectExitStatus(int expected) {
        const std::optional<int> status = session_->WaitForExit();
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), expected);
    }
};

TEST_F(Courtesy, EveryWayOutResetsTheColoursAndLeavesTheScreen) {
    Start(DEMO_HISTORY);
    session_->Send(" ");
    ASSERT_TRUE(ShowsDate("1551年  夏"));
    session_->Send("\x1B");
    ExpectExitStatus(0);
    EXPECT_TRUE(OutputEndsWith("\x1B[97m" + AttributeReset));
    EXPECT_EQ(Screen().RowText(0), "1551年  夏");
    EXPECT_EQ(Screen().ForegroundIndex(0, 0), PaletteBrightWhite);

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        Start(DEMO_HISTORY);
        kill(session_->Pid(), signal);
        ExpectEndedBy(signal);
        EXPECT_TRUE(OutputEndsWith(AttributeReset));
        EXPECT_EQ(Screen().RowText(0), "1551年  春");
    }
}

TEST_F(Courtesy, InstructionScreenAndFailureReportResetToo) {
    Launch({Turnview});
    ASSERT_TRUE(Shows(2, "Enterで終了"));
    session_->Send("\r");
    ExpectExitStatus(0);
    // The Enter typed is echoed by the terminal in its own mode, then the reset comes.
    EXPECT_NE(session_->Output().find("Enterで終了"), std::string::npos);
    EXPECT_TRUE(OutputEndsWith(AttributeReset));

    Launch({Turnview, dir_.Path() + "/missing.bin"});
    ExpectExitStatus(217);
    // The report, on the same terminal, comes after the reset and in the terminal's colours.
    EXPECT_NE(session_->Output().find("\x1B[97m" + AttributeReset + "An unhandled exception"),
              std::string::npos)
        << session_->Output();
}

TEST_F(Courtesy, ACrashGivesTheTerminalBack) {
    Start(DEMO_HISTORY);
    kill(session_->Pid(), SIGSEGV);
    ExpectEndedBy(SIGSEGV);
    EXPECT_TRUE(OutputEndsWith(AttributeReset));
    Start(DEMO_HISTORY);
    kill(session_->Pid(), SIGABRT);
    ExpectEndedBy(SIGABRT);
}

TEST_F(Courtesy, AResizeRedrawsTheWholeScreenAtOnce) {
    TerminalOptions options;
    options.rows = 24;
    Start(DEMO_HISTORY, options);
    session_->Resize(15, 50);
    // In English, as the terminal's locale (C.UTF-8) asks.
    ASSERT_TRUE(Shows(1, "needs 56x20, now 50x15"));
    EXPECT_EQ(Screen().RowText(0), "Terminal too small:");
    // Keys still act while the notice is up, and each shows the notice again.
    const std::size_t shown = session_->Output().size();
    session_->Send(" ");
    ASSERT_TRUE(session_->WaitUntil(
        [&] { return session_->Output().find("now 50x15", shown) != std::string::npos; }));
    session_->Resize(24, 80);
    ASSERT_TRUE(ShowsDate("1551年  夏"));
    ExpectWholeTurnScreen("1551年  夏");
    session_->Send(" ");
    ASSERT_TRUE(ShowsDate("1551年  秋"));
    ExpectWholeTurnScreen("1551年  秋");
    // A wider window redraws as well, with nothing but the key has to happen.
    session_->Resize(30, 100);
    ASSERT_TRUE(session_->WaitUntil([&] { return Screen().RowCount() == 30; }));
    ASSERT_TRUE(ShowsDate("1551年  秋"));
    ExpectWholeTurnScreen("1551年  秋");
}

TEST_F(Courtesy, TooSmallAtStartShowsTheNoticeUntilTheTurnFits) {
    TerminalOptions options;
    options.rows = 19;
    Launch({Turnview, DEMO_HISTORY}, options);
    ASSERT_TRUE(Shows(1, TooSmall80x19));
    session_->Resize(20, 80);
    ASSERT_TRUE(ShowsDate("1551年  春"));
    ExpectWholeTurnScreen("1551年  春");
}

TEST_F(Courtesy, AStopGivesTheTerminalBackAndTheRedrawStartsFromWhite) {
    Start(DEMO_HISTORY);
    // The pseudo-terminal's process group has no shell to stop it: the handler gives the
    // terminal back and the stop itself is dropped, which is all a test can see of it.
    kill(session_->Pid(), SIGTSTP);
    ASSERT_TRUE(session_->WaitUntil([&] { return !Raw(); }));
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
    session_->WaitUntil([&] { return OutputEndsWith(AttributeReset); });
    EXPECT_TRUE(OutputEndsWith(AttributeReset));
    // The shell sets red and clears the screen; the continued viewer must not draw in red.
    session_->FeedScreen("\x1B[31m\x1B[2J");
    kill(session_->Pid(), SIGCONT);
    ASSERT_TRUE(ShowsDate("1551年  春"));
    EXPECT_EQ(Screen().ForegroundIndex(0, 0), PaletteBrightWhite);
    EXPECT_EQ(Screen().ForegroundIndex(2, 0), PaletteBrightWhite);
    ASSERT_TRUE(session_->WaitUntil([&] { return Raw(); }));
    session_->Send(" ");
    EXPECT_TRUE(ShowsDate("1551年  夏"));
}

TEST_F(Courtesy, SignalsIgnoredAtStartStayIgnored) {
    Launch({"/bin/sh", "-c", "trap '' HUP INT; exec " + Turnview + " " + DEMO_HISTORY});
    ASSERT_TRUE(ShowsDate("1551年  春"));
    kill(session_->Pid(), SIGHUP);
    kill(session_->Pid(), SIGINT);
    session_->Settle(300ms);
    EXPECT_FALSE(session_->WaitForExit(100ms).has_value()) << "an ignored signal ended it";
    session_->Send("\x1B");
    ExpectExitStatus(0);
}

// The terminals a test plays: what each answers to the background question and to DA1.
struct Background {
    const char* name;
    TerminalAnswerScript answers;
    const char* colorFgBg;
    bool black;
};

TEST_F(Courtesy, LightBackgroundsGetBlackBehindTheScreen) {
    const Background backgrounds[] = {
        {"light", {"rgb:ffff/ffff/ffff", true}, nullptr, true},
        {"light, 8-bit channels", {"rgb:fd/f6/e3", true}, nullptr, true},
        {"dark", {"rgb:0000/0000/0000", true}, nullptr, false},
        {"device attributes only", {"", true}, nullptr, false},
        {"answers nothing", {"", false}, nullptr, false},
        {"COLORFGBG light", {"", false}, "0;15", true},
        {"COLORFGBG dark", {"rgb:ffff/ffff/ffff", true}, "15;0", false},
    };
    for (const Background& background : backgrounds) {
        SCOPED_TRACE(background.name);
        TerminalOptions options;
        options.answers = background.answers;
        if (background.colorFgBg) options.env = {{"COLORFGBG", background.colorFgBg}};
        Start(DEMO_HISTORY, options);
        const bool blackBeforeClear =
            session_->Output().find("\x1B[97m\x1B[40m\x1B[2J") != std::string::npos;
        EXPECT_EQ(blackBeforeClear, background.black);
        const int expected = background.black ? PaletteBlack : -1;
        EXPECT_EQ(Screen().BackgroundIndex(0, 0), expected);
        EXPECT_EQ(Screen().BackgroundIndex(10, 70), expected);
        EXPECT_EQ(Screen().BackgroundIndex(18, 0), expected);
        EXPECT_EQ(session_->BackgroundQuestions(), background.colorFgBg ? 0 : 1);
        // The answer was taken as no key: the viewer is still there and steps on Space.
        session_->Send(" ");
        EXPECT_TRUE(ShowsDate("1551年  夏"));
        session_->Send("\x1B");
        ExpectExitStatus(0);
        EXPECT_TRUE(OutputEndsWith(AttributeReset));
    }
}

// A slow terminal, or one far away, answers after the first screen: the answers are taken out
// of the input whenever they come, keys typed before them still count, and a light background
// learned late turns black at the next drawing. Each answer is held until a screen the viewer
// must draw without it, so the order is the test's and no clock is raced: a viewer that waited
// for the answer would never draw that screen.
TEST_F(Courtesy, LateAnswersAreNeverKeys) {
    const struct {
        const char* when;
        std::function<bool(const VirtualScreen&)> heldUntil;
        std::chrono::milliseconds delay;
    } lateness[] = {
        {"after the first screen",
         [](const VirtualScreen& screen) { return screen.RowText(18) == KeyLine; }, 0ms},
        {"after a key's screen",
         [](const VirtualScreen& screen) { return screen.RowText(0) == "1551年  夏"; }, 0ms},
        // Around the viewer's own bound: taken by the first screen's wait or after it.
        {"a moment late", nullptr, 150ms},
    };
    for (const auto& late : lateness) {
        for (const bool light : {false, true}) {
            SCOPED_TRACE(std::string(late.when) + (light ? ", light" : ", dark"));
            TerminalOptions options;
            options.answers = {light ? "rgb:ffff/ffff/ffff" : "rgb:0000/0000/0000", true,
                               late.delay, late.heldUntil};
            Start(DEMO_HISTORY, options);
            session_->Send(" ");
            ASSERT_TRUE(ShowsDate("1551年  夏"));
            ASSERT_TRUE(session_->WaitUntil([&] { return session_->Answered(); }));
            session_->Settle(100ms);
            ASSERT_FALSE(session_->WaitForExit(0ms).has_value()) << "an answer ended the viewer";
            session_->Send(" ");
            ASSERT_TRUE(ShowsDate("1551年  秋"));
            const int background = light ? PaletteBlack : -1;
            EXPECT_EQ(Screen().BackgroundIndex(0, 0), background);
            EXPECT_EQ(Screen().BackgroundIndex(10, 70), background);
            session_->Send("\x1B");
            ExpectExitStatus(0);
        }
    }
}

// Only an answer's whole form is taken: Alt+] typed while answers may still come stays a key
// (0 then 27, which leaves the viewer like Esc).
TEST_F(Courtesy, AltBracketTypedWhileAnswersMayComeIsStillAKey) {
    TerminalOptions options;
    options.answers = {"", false};
    Start(DEMO_HISTORY, options);
    session_->Send(" ");
    ASSERT_TRUE(ShowsDate("1551年  夏"));
    session_->Send("\x1B]");
    ExpectExitStatus(0);
}

}  // namespace

namespace {

// The key-code tool shares the viewer's terminal handling and must live through a stop too.
TEST_F(Courtesy, KeyCodeToolGoesOnAfterAStopAndContinue) {
    Launch({KEYCODES_BINARY});
    ASSERT_TRUE(session_->WaitUntil([&] { return Raw(); }));
    ASSERT_TRUE(Shows(0, "Press keys to see their bytes and codes; Esc quits."));
    kill(session_->Pid(), SIGSTOP);
    kill(session_->Pid(), SIGCONT);
    session_->Send("a");
    ASSERT_TRUE(session_->WaitUntil(
        [&] { return session_->Output().find("code: 97") != std::string::npos; }));
    session_->Send("\x1B");
    ExpectExitStatus(0);
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
}

}  // namespace
