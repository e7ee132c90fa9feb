// A program running in a real pseudo-terminal, its output fed to a terminal emulator
// (libvterm), so a test sees the screen a user would: text, colours, cursor and bell.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_exec.h"
#include "virtual_screen.h"

// How the terminal answers the questions a program may ask of it at start: its background
// colour (OSC 11) and its device attributes (DA1). Nothing, by default, as a terminal that
// knows neither.
struct TerminalAnswerScript {
    std::string background;  // the OSC 11 answer's colour, "rgb:ffff/ffff/ffff"; empty: none
    bool deviceAttributes = false;
    // How long after each question its answer comes: a slow terminal, or one far away.
    std::chrono::milliseconds delay{0};
    // Where set, no answer is sent before the screen has once shown what it asks for: an
    // answer that comes after a given screen, however slow the machine, with no clock to race.
    std::function<bool(const VirtualScreen&)> heldUntil;
};

struct TerminalOptions {
    Environment env;
    int rows = VirtualScreen::Rows;
    int columns = VirtualScreen::Columns;
    TerminalAnswerScript answers;
};

inline TerminalOptions WithEnvironment(const Environment& env) {
    TerminalOptions options;
    options.env = env;
    return options;
}

class TerminalSession {
  public:
    TerminalSession(const std::vector<std::string>& argv, const TerminalOptions& options);
    explicit TerminalSession(const std::vector<std::string>& argv, const Environment& env = {})
        : TerminalSession(argv, WithEnvironment(env)) {}
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    void Send(const std::string& bytes);
    // Resizes the terminal and its screen, as a user dragging the window's corner.
    void Resize(int rows, int columns);
    // Feeds the program's output to the emulator until `done` holds; false on timeout, a
    // guard against a hang generous enough for a machine busy with a whole test run.
    bool WaitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Feeds output for a while, for checks that nothing more happens.
    void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));

    const VirtualScreen& Screen() const { return screen_; }
    const std::string& Output() const { return output_; }

    // The mode of the terminal as the program leaves it (and as a shell would find it).
    termios Mode() const;
    // The mode the terminal had before the program started.
    const termios& InitialMode() const { return initial_; }
    pid_t Pid() const { return pid_; }
    // The program's wait status once it has ended, and its last output has been read for
    // `settle`; nullopt on timeout.
    std::optional<int> WaitForExit(
        std::chrono::milliseconds timeout = std::chrono::seconds(30),
        std::chrono::milliseconds settle = std::chrono::milliseconds(20));

    // Feeds bytes to the emulator as if another program had written them (a shell's colour).
    void FeedScreen(const std::string& bytes) { screen_.Feed(bytes); }
    // How many times the program asked for the background colour.
    int BackgroundQuestions() const { return questions_; }
    // Whether every answer asked for so far has been sent.
    bool Answered() const { return delayed_.empty(); }

  private:
    void Pump(int milliseconds);
    void Answer();
    void SendDueAnswers();

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
    termios initial_{};
    VirtualScreen screen_;
    TerminalAnswerScript answers_;
    std::size_t answeredUpTo_ = 0;
    int questions_ = 0;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::string>> delayed_;
    bool released_ = false;  // heldUntil has held once
    std::string output_;
};
