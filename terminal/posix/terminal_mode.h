// The one owner of the terminal's saved mode on POSIX. While an instance lives, input is raw;
// its destructor, and the signal handlers it registers the saved mode with, put it back. It
// takes the terminal only in the foreground: a background job stops until brought forward.
#pragma once

#include <termios.h>

class RawTerminalMode {
  public:
    // Saves the mode of `fd` (a terminal) and switches input to raw; a failure raises an
    // InOutError.
    explicit RawTerminalMode(int fd);
    ~RawTerminalMode();
    RawTerminalMode(const RawTerminalMode&) = delete;
    RawTerminalMode& operator=(const RawTerminalMode&) = delete;

    // Raw again after the program was stopped and continued.
    void Reenter();

  private:
    int fd_;
    termios saved_{};
    termios raw_{};
};

// Returns once the process is in the terminal's foreground process group. A background job
// is stopped the way a shell expects (SIGTTOU, "Stopped (tty output)") until brought forward;
// where no shell could do that, or the signal is ignored, it returns at once.
void WaitForForeground(int fd);
