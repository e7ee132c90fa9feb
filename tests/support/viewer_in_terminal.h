// A test fixture: the real turnview in a pseudo-terminal seen through a terminal emulator,
// with what most tests wait for (a whole turn screen) and check (the terminal given back).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <memory>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "terminal_session.h"
#include "turnview_process.h"

inline const std::string AttributeReset = "\x1B[0m";

inline bool SameMode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           a.c_cflag == b.c_cflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

inline const std::string KeyLine = "次:SP  前:BS  終:ESC";

class ViewerInTerminal : public testing::Test {
  protected:
    void Start(const std::string& path, const TerminalOptions& options = {}) {
        Launch({Turnview, path}, options);
        ASSERT_TRUE(ShowsDate("1551年  春"));
        // Raw input goes on before the first screen is drawn, so by now it must be on.
        ASSERT_TRUE(session_->WaitUntil([&] { return !(session_->Mode().c_lflag & ICANON); }));
    }
    // Starts a program without waiting for a screen.
    void Launch(const std::vector<std::string>& argv, const TerminalOptions& options = {}) {
        session_ = std::make_unique<TerminalSession>(argv, options);
        before_ = session_->InitialMode();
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
    bool Shows(int row, const std::string& text) {
        return session_->WaitUntil([&] { return Screen().RowText(row) == text; });
    }
    bool Raw() const { return !(session_->Mode().c_lflag & ICANON); }
    bool OutputEndsWith(const std::string& tail) const {
        const std::string& output = session_->Output();
        return output.size() >= tail.size() &&
               output.compare(output.size() - tail.size(), tail.size(), tail) == 0;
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
