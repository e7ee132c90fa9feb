#include "terminal_mode_posix.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// Read by signal handlers, so plain data set up before any handler is installed.
int TerminalFd = -1;
termios SavedMode{};
termios RawMode{};
volatile sig_atomic_t ModeSaved = 0;
int ResumePipe[2] = {-1, -1};

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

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

// Async-signal-safe: tcsetattr and write are on the list.
void RestoreSavedMode() {
    if (ModeSaved) tcsetattr(TerminalFd, TCSANOW, &SavedMode);
}

void OnEndingSignal(int signal) {
    const int savedErrno = errno;
    RestoreSavedMode();
    // SA_RESETHAND has put the default action back: die of the signal as usual.
    raise(signal);
    errno = savedErrno;
}

void InstallHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    // A handler may touch the terminal from the background; let it, rather than stop.
    sigaddset(&action.sa_mask, SIGTTOU);
    sigaction(signal, &action, nullptr);
}

void OnStop(int) {
    const int savedErrno = errno;
    RestoreSavedMode();
    // Stop for real with the default action; SA_NODEFER lets the signal through at once.
    InstallHandler(SIGTSTP, SIG_DFL, 0);
    raise(SIGTSTP);
    InstallHandler(SIGTSTP, OnStop, SA_NODEFER);
    errno = savedErrno;
}

void OnContinue(int) {
    const int savedErrno = errno;
    if (ModeSaved) tcsetattr(TerminalFd, TCSANOW, &RawMode);
    const char note = 'c';
    [[maybe_unused]] const ssize_t ignored = write(ResumePipe[1], &note, 1);
    errno = savedErrno;
}

void OpenResumePipe() {
    if (ResumePipe[0] >= 0) return;
    if (pipe(ResumePipe) != 0) return;
    for (const int fd : ResumePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

RawTerminalMode::RawTerminalMode(int fd) {
    TerminalFd = fd;
    if (tcgetattr(fd, &SavedMode) != 0) return;
    RawMode = MakeRawMode(SavedMode);
    OpenResumePipe();
    ModeSaved = 1;
    for (const int signal : EndingSignals) InstallHandler(signal, OnEndingSignal, SA_RESETHAND);
    InstallHandler(SIGTSTP, OnStop, SA_NODEFER);
    InstallHandler(SIGCONT, OnContinue, 0);
    tcsetattr(fd, TCSANOW, &RawMode);
}

RawTerminalMode::~RawTerminalMode() {
    if (!ModeSaved) return;
    RestoreSavedMode();
    ModeSaved = 0;
    for (const int signal : EndingSignals) InstallHandler(signal, SIG_DFL, 0);
    InstallHandler(SIGTSTP, SIG_DFL, 0);
    InstallHandler(SIGCONT, SIG_DFL, 0);
}

int RawTerminalMode::ResumeNotifier() {
    return ResumePipe[0];
}

bool RawTerminalMode::TakeResume() {
    if (ResumePipe[0] < 0) return false;
    bool resumed = false;
    char notes[16];
    while (read(ResumePipe[0], notes, sizeof notes) > 0) resumed = true;
    return resumed;
}
