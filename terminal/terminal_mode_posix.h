// The one owner of the terminal's saved mode on POSIX. While an instance lives, input is raw;
// its destructor, and the signal handlers it installs, put the saved mode back.
#pragma once

class RawTerminalMode {
  public:
    // Saves the mode of `fd` (a terminal), switches input to raw, and installs the handlers.
    explicit RawTerminalMode(int fd);
    ~RawTerminalMode();
    RawTerminalMode(const RawTerminalMode&) = delete;
    RawTerminalMode& operator=(const RawTerminalMode&) = delete;

    // A descriptor that becomes readable when the program was continued after a stop.
    static int ResumeNotifier();
    // True once after each continue; drains the notifier.
    static bool TakeResume();
};
