// Real terminal emulators (xterm, rxvt-unicode, st) under Xvfb: keys pressed with xdotool, as
// XTEST events to the focused window, read back through turnview-keycodes. Each must give the
// codes the console reader gives for the same key, but for the terminals' own quirks, which
// are listed with what the terminal does instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "background_process.h"
#include "console_keys.h"
#include "history_fixture.h"
#include "outside_tools.h"
#include "process.h"
#include "shell_in_tmux.h"

namespace {

using namespace std::chrono_literals;
using Codes = std::vector<int>;

// How long a step may take before the test calls it hung: generous, since a terminal, its
// display server and xdotool all share a machine that may be busy with a whole test run.
constexpr auto HangGuard = 60s;

// Polls `done` until it holds; false once `guard` has passed without it.
template <typename Done>
bool PollUntil(Done done, std::chrono::milliseconds guard = HangGuard) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

struct KeyToPress {
    const char* xdotool;  // the key as xdotool names it
    KeyPress press;
};

std::vector<KeyToPress> KeysToPress() {
    const std::pair<const char*, PcKey> keys[] = {
        {"Up", PcKey::Up},         {"Down", PcKey::Down},     {"Left", PcKey::Left},
        {"Right", PcKey::Right},   {"Home", PcKey::Home},     {"End", PcKey::End},
        {"Insert", PcKey::Insert}, {"Delete", PcKey::Delete}, {"Prior", PcKey::PageUp},
        {"Next", PcKey::PageDown}, {"F1", PcKey::F1},         {"F2", PcKey::F2},
        {"F3", PcKey::F3},         {"F4", PcKey::F4},         {"F5", PcKey::F5},
        {"F6", PcKey::F6},         {"F7", PcKey::F7},         {"F8", PcKey::F8},
        {"F9", PcKey::F9},         {"F10", PcKey::F10},       {"F11", PcKey::F11},
        {"F12", PcKey::F12},
    };
    const std::pair<const char*, Modifiers> modifiers[] = {
        {"", {}},
        {"shift+", {true, false, false}},
        {"ctrl+", {false, true, false}},
        {"alt+", {false, false, true}},
    };
    std::vector<KeyToPress> presses;
    static std::vector<std::string> names;  // xdotool's names, alive for the whole run
    names.reserve(200);
    for (const auto& [prefix, held] : modifiers) {
        for (const auto& [name, key] : keys) {
            names.push_back(std::string(prefix) + name);
            presses.push_back({names.back().c_str(), {key, held}});
        }
    }
    presses.push_back({"shift+Tab", {PcKey::Tab, {true, false, false}}});
    presses.push_back({"alt+a", {PcKey::LetterA, {false, false, true}}});
    presses.push_back({"alt+d", {PcKey::LetterD, {false, false, true}}});
    presses.push_back({"Return", {PcKey::Enter, {}}});
    presses.push_back({"BackSpace", {PcKey::Backspace, {}}});
    presses.push_back({"space", {PcKey::Space, {}}});
    return presses;
}

struct Emulator {
    const char* name;
    const char* program;               // found on PATH
    std::vector<std::string> options;  // run the last argument, a shell command line
    const char* windowClass;
    // Keys the terminal keeps for itself or sends as another key's bytes: what it gives.
    std::map<std::string, Codes> quirks;
};

void PrintTo(const Emulator& emulator, std::ostream* out) {
    *out << emulator.name;
}

// Keys a terminal takes for itself (paste, scrolling) give no code at all.
const Codes Nothing = {};

std::vector<Emulator> Emulators() {
    return {
        {"xterm",
         "xterm",
         {"-xrm", "XTerm*metaSendsEscape: true", "-e", "/bin/sh", "-c"},
         "xterm",
         {
             {"Shift+Insert", Nothing},    // pastes the selection
             {"Shift+PageUp", Nothing},    // scrolls back
             {"Shift+PageDown", Nothing},  // scrolls forward
         }},
        {"rxvt-unicode",
         "urxvt",
         {"-e", "/bin/sh", "-c"},
         "URxvt",
         {
             {"Shift+Insert", Nothing},
             {"Shift+PageUp", Nothing},
             {"Shift+PageDown", Nothing},
             // Shift+F1 and Shift+F2 send F11's and F12's bytes.
             {"Shift+F1", {0, 0x85}},
             {"Shift+F2", {0, 0x86}},
         }},
        {"st",
         "stterm",
         {"-e", "/bin/sh", "-c"},
         "st-256color",
         {
             {"Shift+Insert", Nothing},
             // Its key table matches the editing keys with any modifier it has no entry for:
             // Alt is dropped, and Ctrl+Home is Home.
             {"Ctrl+Home", {0, 71}},
             {"Alt+Home", {0, 71}},
             {"Alt+End", {0, 79}},
             {"Alt+Insert", {0, 82}},
             {"Alt+Delete", {0, 83}},
             {"Alt+PageUp", {0, 73}},
             {"Alt+PageDown", {0, 81}},
         }},
    };
}

// A display server of the test's own.
class VirtualDisplay {
  public:
    // A number no server holds, not even one that died and left its lock behind.
    static int FreeDisplayNumber() {
        int number = 100 + getpid() % 800;
        while (std::filesystem::exists(LockFile(number))) ++number;
        return number;
    }
    // Built by appending: GCC 12 at -O3 takes "literal" + std::string for an overlapping copy.
    static std::string LockFile(int number) {
        std::string path = "/tmp/.X";
        path += std::to_string(number);
        path += "-lock";
        return path;
    }
    static std::string DisplayName(int number) {
        std::string name = ":";
        name += std::to_string(number);
        return name;
    }

    VirtualDisplay() : name_(DisplayName(FreeDisplayNumber())) {
        server_ = std::make_unique<BackgroundProcess>(std::vector<std::string>{
            ToolPath("Xvfb"), name_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        const std::string socket = "/tmp/.X11-unix/X" + name_.substr(1);
        PollUntil([&] { return std::filesystem::exists(socket); });
    }
    const std::string& Name() const { return name_; }
    Environment Env() const { return {{"DISPLAY", name_}}; }

  private:
    std::string name_;
    std::unique_ptr<BackgroundProcess> server_;
};

// turnview-keycodes in a terminal window that has the keyboard focus; its lines go to a file.
class KeyCodesWindow {
  public:
    KeyCodesWindow(const VirtualDisplay& display, const Emulator& emulator, const TempDir& dir)
        : display_(display), log_(dir.Path() + "/" + emulator.name + ".log") {
        std::vector<std::string> command = emulator.options;
        command.insert(command.begin(), ToolPath(emulator.program));
        command.push_back(std::string("exec ") + KEYCODES_BINARY + " > " + log_);
        terminal_ = std::make_unique<BackgroundProcess>(command, display.Env());
        const ProcessResult found = Xdotool({"search", "--sync", "--class", emulator.windowClass});
        window_ = found.out.substr(0, found.out.find('\n'));
        Xdotool({"windowfocus", "--sync", window_});
    }
    // The program has started and the keyboard reaches it: a '.' pressed comes back as its
    // code. On a busy machine the window may not have taken the focus yet when it was asked
    // to, and every key would go elsewhere: it is asked again until the '.' comes.
    bool Ready() {
        if (!WaitForLog("Esc quits.")) return false;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::size_t from = ReadWholeFile(log_).size();
            Xdotool({"windowfocus", "--sync", window_});
            Xdotool({"key", "period"});
            if (WaitForLog("code: 46\r\n", from, 5s)) return true;
        }
        return false;
    }
    // The codes one key gives, told apart from the next by a '.' pressed after it.
    Codes Press(const std::string& key) {
        const std::size_t from = ReadWholeFile(log_).size();
        Xdotool({"key", key, "period"});
        if (!WaitForLog("code: 46\r\n", from)) return {-1};
        Codes codes;
        std::istringstream lines(ReadWholeFile(log_).substr(from));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("  code: ", 0) == 0) codes.push_back(std::stoi(line.substr(8)));
        }
        codes.pop_back();  // the '.'
        return codes;
    }
    bool Quits() {
        Xdotool({"key", "Escape"});
        return PollUntil([&] { return !terminal_->Running(); });
    }

  private:
    ProcessResult Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ToolPath("xdotool"));
        return RunProcess(arguments, {.env = display_.Env()});
    }
    bool WaitForLog(const std::string& text, std::size_t from = 0,
                    std::chrono::milliseconds guard = HangGuard) {
        return PollUntil(
            [&] {
                const std::string log = ReadWholeFile(log_);
                return log.size() > from && log.find(text, from) != std::string::npos;
            },
            guard);
    }

    const VirtualDisplay& display_;
    std::string log_;
    std::unique_ptr<BackgroundProcess> terminal_;
    std::string window_;
};

class RealTerminal : public testing::TestWithParam<Emulator> {};

TEST_P(RealTerminal, KeysGiveTheConsoleCodes) {
    const Emulator& emulator = GetParam();
    NEED_TOOLS("Xvfb", "xdotool", emulator.program);
    TempDir dir;
    VirtualDisplay display;
    KeyCodesWindow window(display, emulator, dir);
    ASSERT_TRUE(window.Ready()) << emulator.name << " did not start turnview-keycodes";
    for (const KeyToPress& key : KeysToPress()) {
        const std::string pressed = Describe(key.press);
        const auto quirk = emulator.quirks.find(pressed);
        const Codes expected =
            quirk != emulator.quirks.end() ? quirk->second : ConsoleCodes(key.press);
        EXPECT_EQ(window.Press(key.xdotool), expected) << emulator.name << " " << pressed;
    }
    EXPECT_TRUE(window.Quits()) << "Esc did not end turnview-keycodes";
}

INSTANTIATE_TEST_SUITE_P(Emulators, RealTerminal, testing::ValuesIn(Emulators()),
                         [](const testing::TestParamInfo<Emulator>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
