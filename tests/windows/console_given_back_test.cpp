// The real turnview.exe on the test's own console, with its output to a file: however it
// ends, on Esc or on Ctrl+C, the console's input mode is as it was before. Needs a console
// (under Wine: a pseudo-terminal), so it runs through tools/run-windows-tests.sh.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "history_fixture.h"

namespace {

// turnview.exe lies beside the test executables.
std::wstring TurnviewExe() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe(path, length);
    return exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"turnview.exe";
}

std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

INPUT_RECORD EscKey(bool down) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = VK_ESCAPE;
    record.Event.KeyEvent.wVirtualScanCode = 0x01;
    record.Event.KeyEvent.uChar.AsciiChar = 27;
    return record;
}

class ConsoleGivenBack : public testing::Test {
  protected:
    void SetUp() override {
        input_ = GetStdHandle(STD_INPUT_HANDLE);
        ASSERT_TRUE(GetConsoleMode(input_, &saved_)) << "standard input is no console";
        // A mode the viewer changes: it asks for window events as well.
        ASSERT_TRUE(SetConsoleMode(input_, before_));
        FlushConsoleInputBuffer(input_);
        image_.RecordTurns(3);
    }
    void TearDown() override {
        if (child_.hProcess != nullptr) {
            TerminateProcess(child_.hProcess, 1);
            CloseHandle(child_.hProcess);
            CloseHandle(child_.hThread);
        }
        SetConsoleMode(input_, saved_);
    }

    // Starts the viewer on a small history, its output to a file, and waits until it has
    // taken the console's input.
    void StartViewer() {
        const std::string history = dir_.Write("TURN.BIN", image_.bytes);
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const std::wstring outPath = Wide(dir_.Path()) + L"\\out.bin";
        const HANDLE out = CreateFileW(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(out, INVALID_HANDLE_VALUE);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input_;
        startup.hStdOutput = out;
        startup.hStdError = out;
        std::wstring command = L"turnview.exe \"" + Wide(history) + L"\"";
        const std::wstring exe = TurnviewExe();
        ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &startup, &child_));
        CloseHandle(out);
        for (int i = 0; i < 1000 && Mode() == before_; ++i) Sleep(10);
        ASSERT_NE(Mode(), before_) << "the viewer never took the console's input";
    }

    DWORD Mode() const {
        DWORD mode = 0;
        GetConsoleMode(input_, &mode);
        return mode;
    }

    // The viewer's exit code once it has ended.
    DWORD WaitForViewer() {
        EXPECT_EQ(WaitForSingleObject(child_.hProcess, 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeProcess(child_.hProcess, &code);
        return code;
    }

    static constexpr DWORD before_ = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
    HANDLE input_ = nullptr;
    DWORD saved_ = 0;
    HistoryImage image_;
    TempDir dir_;
    PROCESS_INFORMATION child_{};
};

TEST_F(ConsoleGivenBack, EscWithOutputToAFile) {
    StartViewer();
    const INPUT_RECORD esc[] = {EscKey(true), EscKey(false)};
    DWORD written = 0;
    ASSERT_TRUE(WriteConsoleInputW(input_, esc, 2, &written));
    EXPECT_EQ(WaitForViewer(), 0U);
    EXPECT_EQ(Mode(), before_);
}

TEST_F(ConsoleGivenBack, CtrlCWithOutputToAFile) {
    StartViewer();
    // The event goes to every process on the console; this one lets it pass.
    ASSERT_TRUE(SetConsoleCtrlHandler(nullptr, TRUE));
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    WaitForViewer();
    SetConsoleCtrlHandler(nullptr, FALSE);
    EXPECT_EQ(Mode(), before_);
}

}  // namespace
