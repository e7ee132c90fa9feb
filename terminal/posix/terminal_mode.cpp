#include "terminal_mode.h"

#include <unistd.h>

#include <cerrno>

#include "io_error.h"
#include "signals.h"

namespace {

termios MakeRawMode(termios mode) {
    // Bytes arrive one by one, unechoed and untranslated; Ctrl+C still interrupts (ISIG kept)
    // and output processing is left as it was.
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | ISTRIP | INPCK | BRKINT);
    mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    mode.c_cflag |= CS8;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

// A background process group that sets the mode gets SIGTTOU and stops there; the call goes
// on once the shell has brought it forward and continued it.
void SetMode(int fd, const termios& mode) {
    while (tcsetattr(fd, TCSANOW, &mode) != 0) {
        if (errno != EINTR) RaiseSystemError(errno);
    }
}

}  // namespace

RawTerminalMode::RawTerminalMode(int fd) : fd_(fd) {
    if (tcgetattr(fd, &saved_) != 0) RaiseSystemError(errno);
    raw_ = MakeRawMode(saved_);
    // The undo is registered before the change: a signal at any instant finds either nothing
    // changed or the whole saved mode to put back.
    SetModeToRestore(fd_, saved_);
    try {
        SetMode(fd_, raw_);
    } catch (...) {
        ForgetModeToRestore();
        throw;
    }
}

RawTerminalMode::~RawTerminalMode() {
    // Forgotten only once the mode is back; a signal in between restores it twice, harmlessly.
    tcsetattr(fd_, TCSANOW, &saved_);
    ForgetModeToRestore();
}

void RawTerminalMode::Reenter() {
    SetMode(fd_, raw_);
}

void WaitForForeground(int fd) {
    const pid_t foreground = tcgetpgrp(fd);
    if (foreground < 0 || foreground == getpgrp()) return;
    termios mode{};
    if (tcgetattr(fd, &mode) != 0) return;
    // Setting the mode it has changes nothing but asks the kernel's leave to use the terminal.
    while (tcsetattr(fd, TCSANOW, &mode) != 0 && errno == EINTR) {
    }
}
