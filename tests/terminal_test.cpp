// The real turnview binary in a pseudo-terminal, seen through a terminal emulator: the keys a
// user presses, the screen and bell they get, and the terminal they are given back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "history_fixture.h"
#include "outside_tools.h"
#include "process.h"
#include "shell_in_tmux.h"
#include "terminal_session.h"
#include "viewer_in_terminal.h"

namespace {

using namespace std::chrono_literals;

TEST_F(ViewerInTerminal, StepsWithSpaceAndBackspaceAndLeavesOnEsc) {
    Start(DEMO_HISTORY);
    EXPECT_EQ(Screen().RowText(18), KeyLine);
    EXPECT_EQ(Screen().ForegroundIndex(18, 0), PaletteGreen);
    EXPECT_EQ(Screen().Cursor(), std::make_pair(19, 0));

    session_->Send(" ");
    EXPECT_TRUE(ShowsDate("1551年  夏"));
    session_->Send("  ");
    EXPECT_TRUE(ShowsDate("1551年  冬"));
    session_->Send(" ");
    EXPECT_TRUE(ShowsDate("1552年  春"));
    session_->Send("\x7F");  // what the Backspace key sends
    EXPECT_TRUE(ShowsDate("1551年  冬"));
    const std::string winterGrid = Screen().RowText(5);

    session_->Send("\x1B");
    const std::optional<int> status = session_->WaitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
    // The last screen stays as it was drawn.
    EXPECT_EQ(Screen().RowText(0), "1551年  冬");
    EXPECT_EQ(Screen().RowText(5), winterGrid);
    EXPECT_EQ(Screen().Cursor(), std::make_pair(19, 0));
}

TEST_F(ViewerInTerminal, BellsAtEitherEnd) {
    Start(Demo(2));
    EXPECT_EQ(Screen().Bells(), 0);
    session_->Send("\x7F");
    EXPECT_TRUE(session_->WaitUntil([&] { return Screen().Bells() == 1; }));
    session_->Send(" ");
    EXPECT_TRUE(ShowsDate("1551年  夏"));
    session_->Send(" ");
    EXPECT_TRUE(session_->WaitUntil([&] { return Screen().Bells() == 2; }));
    EXPECT_EQ(Screen().RowText(0), "1551年  夏");
}

TEST_F(ViewerInTerminal, ColoursOfTheProvinceStates) {
    Start(Demo(2));
    EXPECT_EQ(Screen().RowText(2), "石高 : 123万石    大名の中での順位 : 1");
    EXPECT_EQ(Screen().ForegroundIndex(5, 4), PaletteBlue);           // state 0
    EXPECT_EQ(Screen().ForegroundIndex(5, 12), PaletteBrightYellow);  // state 1
    EXPECT_EQ(Screen().ForegroundIndex(5, 20), PaletteBrightWhite);   // state 2
}

TEST_F(ViewerInTerminal, ArrowKeysOnlyRedrawEvenWhenTheirBytesArriveApart) {
    Start(DEMO_HISTORY);
    const std::size_t drawn = session_->Output().size();
    session_->Send("\x1B[A");
    EXPECT_TRUE(session_->WaitUntil([&] { return session_->Output().size() > drawn; }));
    session_->Send("\x1B[");
    std::this_thread::sleep_for(10ms);
    session_->Send("B");
    session_->Send("\x1BOP");  // F1
    session_->Settle(300ms);
    EXPECT_FALSE(session_->WaitForExit(100ms).has_value()) << "an arrow key quit the viewer";
    EXPECT_EQ(Screen().RowText(0), "1551年  春");
    // Then Space still steps: nothing was left half-read.
    session_->Send(" ");
    EXPECT_TRUE(ShowsDate("1551年  夏"));
}

TEST_F(ViewerInTerminal, AltDStepsAsItsSecondCodeIsSpace) {
    Start(DEMO_HISTORY);
    session_->Send(
        "\x1B"
        "d");
    EXPECT_TRUE(ShowsDate("1551年  夏"));
}

TEST_F(ViewerInTerminal, TerminalIsGivenBackAfterEndingSignals) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        Start(DEMO_HISTORY);
        kill(session_->Pid(), signal);
        ExpectEndedBy(signal);
    }
}

TEST_F(ViewerInTerminal, CtrlCInterrupts) {
    Start(DEMO_HISTORY);
    session_->Send("\x03");
    ExpectEndedBy(SIGINT);
}

TEST_F(ViewerInTerminal, TerminalIsGivenBackAfterAFailureReport) {
    // Standard output goes to a pipe that closes while the viewer waits for a key.
    int screens[2];
    ASSERT_EQ(pipe(screens), 0);
    // Only the writing end may reach the viewer, or the pipe would never break.
    fcntl(screens[0], F_SETFD, FD_CLOEXEC);
    const std::string shell =
        "exec " + Turnview + " " + std::string(DEMO_HISTORY) + " >&" + std::to_string(screens[1]);
    session_ = std::make_unique<TerminalSession>(std::vector<std::string>{"/bin/sh", "-c", shell});
    close(screens[1]);
    before_ = session_->InitialMode();
    char buffer[4096];
    ASSERT_GT(read(screens[0], buffer, sizeof buffer), 0);
    ASSERT_TRUE(session_->WaitUntil([&] { return !(session_->Mode().c_lflag & ICANON); }));
    close(screens[0]);
    session_->Send(" ");
    const std::optional<int> status = session_->WaitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 217);
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
    EXPECT_NE(session_->Output().find("EInOutError: Unknown Run-Time error : 032"),
              std::string::npos);
}

}  // namespace

namespace {

TEST(ViewerUnderAShell, CtrlZGivesTheTerminalBackAndFgRedraws) {
    NEED_TOOLS("tmux");
    TempDir dir;
    ShellInTmux shell;
    const std::string mode = "stty -a > " + dir.Path() + "/";
    shell.Keys({mode + "before; " + Turnview + " " + DEMO_HISTORY, "Enter"});
    ASSERT_TRUE(shell.WaitForText("1551年  春"));
    shell.Keys({"Space"});
    ASSERT_TRUE(shell.WaitForText("1551年  夏"));
    shell.Keys({"C-z"});
    ASSERT_TRUE(shell.WaitForText("Stopped"));
    shell.Keys({mode + "stopped; fg", "Enter"});
    // Redrawn from a cleared screen: the shell's lines are gone, the turn is where it was.
    ASSERT_TRUE(shell.WaitFor([](const std::string& screen) {
        return screen.rfind("1551年  夏", 0) == 0 && screen.find("Stopped") == std::string::npos;
    }));
    shell.Keys({"Space"});
    ASSERT_TRUE(shell.WaitForText("1551年  秋"));
    shell.Keys({"Escape"});
    // Typing on at once would make the Esc an Alt key: wait for the shell to be back.
    ASSERT_TRUE(shell.WaitForText("shell>"));
    shell.Keys({mode + "after; echo done-$?", "Enter"});
    ASSERT_TRUE(shell.WaitForText("done-0"));
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/stopped"), ReadWholeFile(dir.Path() + "/before"));
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/after"), ReadWholeFile(dir.Path() + "/before"));
    EXPECT_NE(ReadWholeFile(dir.Path() + "/before").find("icanon"), std::string::npos);
}

}  // namespace

namespace {

// bash tells of a stopped job at its next prompt: press Enter until it does.
bool StopsAsAJob(ShellInTmux& shell) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        shell.Keys({"Enter"});
        std::this_thread::sleep_for(200ms);
        if (shell.Screen().find("Stopped") != std::string::npos) return true;
    }
    return false;
}

// A background job never touches the terminal: started with & or continued with bg, it stops
// as the shell expects and takes the terminal only once brought to the foreground.
TEST(ViewerUnderAShell, BackgroundJobsWaitForTheForeground) {
    NEED_TOOLS("tmux");
    TempDir dir;
    ShellInTmux shell;
    const std::string mode = "stty -a > " + dir.Path() + "/";
    shell.Keys({mode + "before; " + Turnview + " " + DEMO_HISTORY + " &", "Enter"});
    ASSERT_TRUE(shell.WaitForText("[1]"));
    ASSERT_TRUE(StopsAsAJob(shell));
    // The prompt and the command are still there: nothing was cleared or drawn.
    EXPECT_NE(shell.Screen().find("shell> stty -a"), std::string::npos);
    shell.Keys({mode + "background; fg", "Enter"});
    ASSERT_TRUE(shell.WaitFor(
        [](const std::string& screen) { return screen.rfind("1551年  春", 0) == 0; }));
    shell.Keys({"Space"});
    ASSERT_TRUE(shell.WaitForText("1551年  夏"));

    shell.Keys({"C-z"});
    ASSERT_TRUE(shell.WaitForText("Stopped"));
    shell.Keys({"clear; bg", "Enter"});
    ASSERT_TRUE(StopsAsAJob(shell));
    shell.Keys({mode + "afterbg", "Enter"});
    ASSERT_TRUE(shell.WaitFor(
        [&](const std::string&) { return !ReadWholeFile(dir.Path() + "/afterbg").empty(); }));
    EXPECT_EQ(shell.Screen().find("1551年"), std::string::npos) << "drawn from the background";
    shell.Keys({"fg", "Enter"});
    ASSERT_TRUE(shell.WaitFor(
        [](const std::string& screen) { return screen.rfind("1551年  夏", 0) == 0; }));
    shell.Keys({"Escape"});
    ASSERT_TRUE(shell.WaitForText("shell>"));
    shell.Keys({mode + "after; echo done-$?", "Enter"});
    ASSERT_TRUE(shell.WaitForText("done-0"));
    const std::string before = ReadWholeFile(dir.Path() + "/before");
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/background"), before);
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/afterbg"), before);
    EXPECT_EQ(ReadWholeFile(dir.Path() + "/after"), before);
}

// --map=shapes in a terminal of 120 by 40: the provinces in half blocks beside their legend,
// the position line with the player's frontier; made smaller, the tiles with a note, and the
// shapes again once the window holds them.
TEST_F(ViewerInTerminal, TheShapesWhereTheWindowHoldsThemTheTilesWhereItDoesNot) {
    HistoryImage image;
    image.RecordTurns(3);
    // Owari (17) yellow from the summer, the rest blue: yellow's one province borders blue.
    for (std::uint8_t season = 0; season < 3; ++season) {
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
            image.SetState(1551, season, p, p == 17 && season > 0 ? 1 : 0);
        }
    }
    const std::string path = dir_.Write("TURN.BIN", image.bytes);
    TerminalOptions options;
    options.rows = 40;
    options.columns = 120;
    Launch({Turnview, "--map=shapes", "--me", "yellow", "--at", "2", "--lang", "en", path},
           options);
    ASSERT_TRUE(Shows(36, "2/3 | yours 1 | frontier 1 | +Owari (yours: +gained -lost)"))
        << Screen().RowText(36);
    EXPECT_EQ(Screen().RowText(0), "1551年  夏");
    EXPECT_EQ(Screen().RowText(35), KeyLine);
    EXPECT_NE(Screen().RowText(4).find("blue 66  yellow 1  white 0"), std::string::npos)
        << Screen().RowText(4);
    EXPECT_NE(Screen().RowText(7).find("+ Owari blue→yellow (gained)"), std::string::npos)
        << Screen().RowText(7);
    session_->Resize(24, 80);
    ASSERT_TRUE(Shows(21, "the map needs 120x40"));
    EXPECT_NE(Screen().RowText(4).find("北出羽 北陸奥"), std::string::npos);
    session_->Resize(40, 120);
    ASSERT_TRUE(session_->WaitUntil(
        [&] { return Screen().RowText(4).find("blue 66") != std::string::npos; }));
    session_->Send("\x1B");
    ASSERT_TRUE(session_->WaitForExit().has_value());
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
}

// The shell's own text after the viewer is in the terminal's colours, not the viewer's.
TEST(ViewerUnderAShell, ThePromptAfterwardsHasTheTerminalsColours) {
    NEED_TOOLS("tmux");
    ShellInTmux shell;
    shell.Keys({Turnview + " " + DEMO_HISTORY, "Enter"});
    ASSERT_TRUE(shell.WaitForText("1551年  春"));
    shell.Keys({"Escape"});
    ASSERT_TRUE(shell.WaitForText("shell>"));
    shell.Keys({"echo plain-text", "Enter"});
    ASSERT_TRUE(shell.WaitForText("\nplain-text"));
    const std::string coloured = shell.ScreenWithColours();
    const std::size_t echoed = coloured.rfind("plain-text");
    ASSERT_NE(echoed, std::string::npos);
    // tmux marks the return to default colours with SGR 39 or 0 before the shell's text.
    const std::string beforeEcho = coloured.substr(0, echoed);
    EXPECT_GT(beforeEcho.rfind("\x1B[39m") == std::string::npos ? beforeEcho.rfind("\x1B[0m")
                                                                : beforeEcho.rfind("\x1B[39m"),
              beforeEcho.rfind("\x1B[97m"))
        << coloured;
}

}  // namespace
