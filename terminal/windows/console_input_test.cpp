// The key reader on a real console: events written into the console's input buffer with
// WriteConsoleInputA come back as codes from ReadKey. Needs a console (under Wine: a
// pseudo-terminal), so it runs through tools/run-windows-tests.sh.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "console_input.h"
#include "event_stream.h"
#include "io_error.h"
#include "key_reader.h"
#include "screen_output.h"

namespace {

INPUT_RECORD Key(bool down, WORD virtualKey, WORD scanCode, char character, DWORD state = 0) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    record.Event.KeyEvent.wVirtualScanCode = scanCode;
    record.Event.KeyEvent.uChar.AsciiChar = character;
    record.Event.KeyEvent.dwControlKeyState = state;
    return record;
}

// A key pressed and released.
std::vector<INPUT_RECORD> Press(WORD virtualKey, WORD scanCode, char character, DWORD state = 0) {
    return {Key(true, virtualKey, scanCode, character, state),
            Key(false, virtualKey, scanCode, character, state)};
}

INPUT_RECORD AltDown() {
    return Key(true, VK_MENU, 0x38, 0, LEFT_ALT_PRESSED);
}
INPUT_RECORD AltUp() {
    return Key(false, VK_MENU, 0x38, 0, 0);
}
INPUT_RECORD KeypadDigit(WORD scanCode) {
    return Key(true, VK_NUMPAD0, scanCode, 0, LEFT_ALT_PRESSED);
}

// The console's screen buffer, whatever standard output is.
HANDLE OpenConsoleScreen() {
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

class ConsoleKeys : public testing::Test {
  protected:
    void SetUp() override {
        input_ = GetStdHandle(STD_INPUT_HANDLE);
        DWORD mode = 0;
        ASSERT_TRUE(GetConsoleMode(input_, &mode)) << "standard input is no console";
        FlushConsoleInputBuffer(input_);
        console_ = OpenConsoleInput();
        reader_ = std::make_unique<KeyReader>(console_->Events());
    }

    void Write(const std::vector<INPUT_RECORD>& records) {
        DWORD written = 0;
        ASSERT_TRUE(WriteConsoleInputA(input_, records.data(), static_cast<DWORD>(records.size()),
                                       &written));
        ASSERT_EQ(written, records.size());
    }

    std::vector<int> Read(std::size_t count) {
        std::vector<int> codes;
        for (std::size_t i = 0; i < count; ++i) codes.push_back(*reader_->ReadKey());
        return codes;
    }

    // Nothing more is waiting: no stray code was left behind.
    void ExpectNothingPending() {
        if (reader_->KeyPressed())
            ADD_FAILURE() << "a code is pending: " << int(*reader_->ReadKey());
    }

    HANDLE input_ = nullptr;
    std::unique_ptr<ConsoleInput> console_;
    std::unique_ptr<KeyReader> reader_;
};

TEST_F(ConsoleKeys, SpaceBackspaceAndEsc) {
    std::vector<INPUT_RECORD> records;
    for (const auto& key :
         {Press(VK_SPACE, 0x39, ' '), Press(VK_BACK, 0x0E, 8), Press(VK_ESCAPE, 0x01, 27)}) {
        records.insert(records.end(), key.begin(), key.end());
    }
    Write(records);
    EXPECT_EQ(Read(3), (std::vector<int>{32, 8, 27}));
    ExpectNothingPending();
}

// Wine's console reports Esc typed in a terminal without its character.
TEST_F(ConsoleKeys, EscWithoutItsCharacterIsStillEsc) {
    Write(Press(VK_ESCAPE, 0x01, 0));
    EXPECT_EQ(Read(1), (std::vector<int>{27}));
    ExpectNothingPending();
}

TEST_F(ConsoleKeys, KeysWithoutCharacterGiveZeroThenTheirCode) {
    std::vector<INPUT_RECORD> records;
    for (const auto& key : {Press(VK_UP, 0x48, 0, ENHANCED_KEY), Press(VK_F1, 0x3B, 0),
                            Press(VK_TAB, 0x0F, 9, SHIFT_PRESSED)}) {
        records.insert(records.end(), key.begin(), key.end());
    }
    records.push_back(AltDown());
    records.push_back(Key(true, 'A', 0x1E, 'a', LEFT_ALT_PRESSED));
    records.push_back(Key(false, 'A', 0x1E, 'a', LEFT_ALT_PRESSED));
    records.push_back(AltUp());
    Write(records);
    EXPECT_EQ(Read(8), (std::vector<int>{0, 72, 0, 59, 0, 15, 0, 30}));
    ExpectNothingPending();
}

TEST_F(ConsoleKeys, AltKeypadComposesOnAltRelease) {
    Write({AltDown(), KeypadDigit(0x4D), KeypadDigit(0x4C), AltUp()});
    EXPECT_EQ(Read(1), (std::vector<int>{65}));
    Write({AltDown(), KeypadDigit(0x51), KeypadDigit(0x52), KeypadDigit(0x52), AltUp()});
    EXPECT_EQ(Read(1), (std::vector<int>{44}));
    ExpectNothingPending();
}

TEST_F(ConsoleKeys, LoneAltKeyUpsAndFocusEventsGiveNothing) {
    INPUT_RECORD focus{};
    focus.EventType = FOCUS_EVENT;
    focus.Event.FocusEvent.bSetFocus = TRUE;
    INPUT_RECORD mouse{};
    mouse.EventType = MOUSE_EVENT;
    Write({AltDown(), AltUp(), Key(false, 'Q', 0x10, 'q'), focus, mouse});
    ExpectNothingPending();
    Write(Press('X', 0x2D, 'x'));
    EXPECT_EQ(Read(1), (std::vector<int>{'x'}));
}

// The console's window changing size is one event, however many input records say so; the test
// changes the window itself, standard output being the console's screen for the while.
TEST_F(ConsoleKeys, AWindowOfAnotherSizeIsOneEvent) {
    const HANDLE screen = OpenConsoleScreen();
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, screen);
    PrepareScreenOutput();
    CONSOLE_SCREEN_BUFFER_INFO before{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &before));
    console_ = OpenConsoleInput();
    EventStream events(*console_);

    SMALL_RECT smaller = before.srWindow;
    smaller.Right = static_cast<SHORT>(smaller.Left + 39);
    smaller.Bottom = static_cast<SHORT>(smaller.Top + 9);
    ASSERT_TRUE(SetConsoleWindowInfo(screen, TRUE, &smaller));
    INPUT_RECORD resized{};
    resized.EventType = WINDOW_BUFFER_SIZE_EVENT;
    resized.Event.WindowBufferSizeEvent.dwSize = before.dwSize;
    std::vector<INPUT_RECORD> records = {resized, resized};
    const auto space = Press(VK_SPACE, 0x39, ' ');
    records.insert(records.end(), space.begin(), space.end());
    Write(records);
    // The key and one change, in whichever order the reader meets them; nothing more after.
    const std::vector<InputEvent> seen = {events.Next(), events.Next()};
    const InputEvent space32{InputEvent::Kind::Key, 32};
    const InputEvent resizedOnce{InputEvent::Kind::Resized};
    EXPECT_TRUE(seen == (std::vector<InputEvent>{space32, resizedOnce}) ||
                seen == (std::vector<InputEvent>{resizedOnce, space32}));
    EXPECT_EQ(events.Next(std::chrono::milliseconds(0)).kind, InputEvent::Kind::Tick);

    SetConsoleWindowInfo(screen, TRUE, &before.srWindow);
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    CloseHandle(screen);
}

// Standard input that is a console but cannot be read as one (here the console's screen
// buffer): the first read fails, and that is a failure, not a wait without end.
TEST(ConsoleInput, AConsoleThatCannotBeReadRaisesAFailure) {
    const HANDLE screen = OpenConsoleScreen();
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    SetStdHandle(STD_INPUT_HANDLE, screen);
    const std::unique_ptr<ConsoleInput> console = OpenConsoleInput();
    KeyReader reader(console->Events());
    EXPECT_THROW(reader.ReadKey(), InOutError);
    SetStdHandle(STD_INPUT_HANDLE, input);
    CloseHandle(screen);
}

}  // namespace
