// Every signal that ends the program gives the terminal back: its input mode as it was before
// the program started, and the colours reset after the last screen. Also when the stack has
// overflowed, and whatever instant of the run the signal lands in.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "terminal_session.h"
#include "viewer_in_terminal.h"

namespace {

using namespace std::chrono_literals;

class FatalSignals : public ViewerInTerminal {
  protected:
    // Core files would only slow the run down.
    std::vector<std::string> WithoutCoreFiles(const std::string& command) const {
        return {"/bin/sh", "-c", "ulimit -c 0; exec " + command};
    }
};

TEST_F(FatalSignals, EveryEndingSignalGivesTheTerminalBack) {
    const int signals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGABRT,  SIGSEGV, SIGBUS,
                           SIGFPE,  SIGILL,    SIGTRAP, SIGUSR1, SIGUSR2,  SIGALRM, SIGXCPU,
                           SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,  SIGRTMIN, SIGRTMAX};
    TerminalOptions options;
    options.answers = {"", true};
    for (const int signal : signals) {
        SCOPED_TRACE(strsignal(signal));
        Launch(WithoutCoreFiles(Turnview + " " + DEMO_HISTORY), options);
        ASSERT_TRUE(ShowsDate("1551年  春"));
        ASSERT_TRUE(session_->WaitUntil([&] { return Raw(); }));
        kill(session_->Pid(), signal);
        ExpectEndedBy(signal);
        EXPECT_TRUE(OutputEndsWith("\x1B[97m" + AttributeReset));
    }
}

TEST_F(FatalSignals, AStackOverflowGivesTheTerminalBack) {
    Launch(WithoutCoreFiles(STACK_OVERFLOW_PROGRAM));
    ASSERT_TRUE(Shows(0, "ready"));
    ExpectEndedBy(SIGSEGV);
    EXPECT_TRUE(OutputEndsWith(AttributeReset));
}

// Signals at random instants of a short run: while it starts, asks the terminal, switches to
// raw input, draws, and leaves on Esc. However it ends, the terminal's mode is as it was.
TEST_F(FatalSignals, ASignalAtAnyInstantLeavesTheModeAsItWas) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> instant(0, 30);
    const int signals[] = {SIGTERM, SIGTERM, SIGTERM, SIGINT, SIGHUP};
    for (int run = 0; run < 300; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TerminalOptions options;
        options.answers = {"rgb:0000/0000/0000", true};
        // Half the runs skip the questions, so more signals land in the turn screens.
        if (run % 2 == 1) options.env = {{"COLORFGBG", "15;0"}};
        Launch({Turnview, DEMO_HISTORY}, options);
        const auto signalAt = std::chrono::milliseconds(instant(random));
        if (run % 3 == 0) {
            session_->Settle(signalAt / 2);
            session_->Send(" \x1B");
            session_->Settle(signalAt / 2);
        } else {
            session_->Settle(signalAt);
        }
        kill(session_->Pid(), signals[run % std::size(signals)]);
        ASSERT_TRUE(session_->WaitForExit(10s, 0ms).has_value());
        ASSERT_TRUE(SameMode(session_->Mode(), before_));
    }
}

}  // namespace
