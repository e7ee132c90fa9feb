// An interactive bash in tmux, for what only a job-control shell does: background jobs, stop
// and continue, and the prompt and colours a user gets back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "process.h"

class ShellInTmux {
  public:
    ShellInTmux();
    ~ShellInTmux();
    ShellInTmux(const ShellInTmux&) = delete;
    ShellInTmux& operator=(const ShellInTmux&) = delete;

    // tmux send-keys: literal text, or key names such as "Enter", "Space", "C-z".
    void Keys(const std::vector<std::string>& keys);
    std::string Screen();
    // The screen with its colour sequences (capture-pane -e).
    std::string ScreenWithColours();
    bool WaitFor(const std::function<bool(const std::string&)>& done);
    bool WaitForText(const std::string& text);

  private:
    ProcessResult Tmux(const std::vector<std::string>& arguments);
    std::string socket_;
};

// A whole file, as a shell command wrote it; empty when there is none.
std::string ReadWholeFile(const std::string& path);
