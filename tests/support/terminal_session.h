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

class TerminalSession {
  public:
    TerminalSession(const std::vector<std::string>& argv, const Environment& env = {});
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    void Send(const std::string& bytes);
    // Feeds the program's output to the emulator until `done` holds; false on timeout.
    bool WaitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Feeds output for a while, for checks that nothing more happens.
    void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));

    const VirtualScreen& Screen() const { return screen_; }
    const std::string& Output() const { return output_; }

    // The mode of the terminal as the program leaves it (and as a shell would find it).
    termios Mode() const;
    // The mode the terminal had before the program started.
    const termios& InitialMode() const { return initial_; }
    pid_t Pid() const { return pid_; }
    // The program's wait status once it has ended; nullopt on timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  private:
    void Pump(int milliseconds);

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
    termios initial_{};
    VirtualScreen screen_;
    std::string output_;
};
