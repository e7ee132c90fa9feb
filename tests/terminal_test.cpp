// The real turnview binary in a pseudo-terminal, seen through a terminal emulator: the keys a
// user presses, the screen and bell they get, and the terminal they are given back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "history_fixture.h"
#include "process.h"
#include "terminal_session.h"

namespace {

using namespace std::chrono_literals;

const std::string Turnview = TURNVIEW_BINARY;
const std::string KeyLine = "次:SP  前:BS  終:ESC";

bool SameMode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           a.c_cflag == b.c_cflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

class ViewerInTerminal : public testing::Test {
  protected:
    void Start(const std::string& path) {
        session_ = std::make_unique<TerminalSession>(std::vector<std::string>{Turnview, path});
        before_ = session_->InitialMode();
        ASSERT_TRUE(ShowsDate("1551年  春"));
        // Raw input goes on before the first screen is drawn, so by now it must be on.
        ASSERT_TRUE(session_->WaitUntil([&] { return !(session_->Mode().c_lflag & ICANON); }));
    }
    // The whole screen of that turn: the pseudo-terminal may hand over one screen in pieces,
    // and the date comes first while the cursor comes to rest below the key line last.
    bool ShowsDate(const std::string& date) {
        return session_->WaitUntil([&] {
            return Screen().RowText(0) == date && Screen().RowText(18) == KeyLine &&
                   Screen().Cursor() == std::make_pair(19, 0);
        });
    }
    const VirtualScreen& Screen() const { return session_->Screen(); }
    std::string Demo(std::size_t recordedTurns) {
        HistoryImage image;
        image.RecordTurns(recordedTurns);
        for (std::uint8_t p = 0; p < ProvinceCount; ++p) image.SetState(1551, 0, p, p % 3);
        image.SetKokudaka(0, 1234);
        return dir_.Write("TURN.BIN", image.bytes);
    }
    void ExpectEndedBy(int signal) {
        const std::optional<int> status = session_->WaitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(WIFSIGNALED(*status));
        EXPECT_EQ(WTERMSIG(*status), signal);
        EXPECT_TRUE(SameMode(session_->Mode(), before_));
    }

    TempDir dir_;
    std::unique_ptr<TerminalSession> session_;
    termios before_{};
};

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
    EXPECT_TRUE(WIFEXITED(*status));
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
    EXPECT_EQ(WEXITSTATUS(*status), 217);
    EXPECT_TRUE(SameMode(session_->Mode(), before_));
    EXPECT_NE(session_->Output().find("EInOutError: Unknown Run-Time error : 032"),
              std::string::npos);
}

}  // namespace

namespace {

// An interactive shell in tmux, for what only a job-control shell does: stop and continue.
class ShellInTmux {
  public:
    ShellInTmux() : socket_("turnview-test-" + std::to_string(getpid())) {
        Tmux({"new-session", "-d", "-x", "80", "-y", "25",
              "env PS1='shell> ' bash --norc --noprofile -i"});
    }
    ~ShellInTmux() { Tmux({"kill-server"}); }

    void Keys(const std::vector<std::string>& keys) {
        std::vector<std::string> arguments = {"send-keys"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        Tmux(arguments);
    }
    std::string Screen() { return Tmux({"capture-pane", "-p"}).out; }
    bool WaitFor(const std::function<bool(const std::string&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done(Screen())) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }
    bool WaitForText(const std::string& text) {
        return WaitFor(
            [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
    }

  private:
    ProcessResult Tmux(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {"/usr/bin/tmux", "-L", socket_, "-f", "/dev/null"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return RunProcess(command);
    }
    std::string socket_;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ViewerUnderAShell, CtrlZGivesTheTerminalBackAndFgRedraws) {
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
    EXPECT_EQ(ReadFile(dir.Path() + "/stopped"), ReadFile(dir.Path() + "/before"));
    EXPECT_EQ(ReadFile(dir.Path() + "/after"), ReadFile(dir.Path() + "/before"));
    EXPECT_NE(ReadFile(dir.Path() + "/before").find("icanon"), std::string::npos);
}

}  // namespace
