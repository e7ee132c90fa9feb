#include "signals_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "io_error.h"

namespace {

// Read by signal handlers, so plain data; each flag is cleared before what it guards changes.
volatile sig_atomic_t ModeSaved = 0;
int ModeFd = -1;
termios SavedMode{};
volatile sig_atomic_t ResetOwed = 0;
int ResetFd = -1;
int NotesPipe[2] = {-1, -1};

constexpr char ContinuedNote = 'c';
constexpr char ResizedNote = 'w';
constexpr char AttributeReset[] = "\x1B[0m";

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS};

// Async-signal-safe: tcgetpgrp, tcsetattr and write are on the list. A job ended while in the
// background leaves the terminal to whoever has it now.
void GiveTerminalBack() {
    const int terminal = ModeSaved ? ModeFd : ResetFd;
    const pid_t owner = terminal >= 0 ? tcgetpgrp(terminal) : -1;
    if (owner >= 0 && owner != getpgrp()) return;
    if (ModeSaved) tcsetattr(ModeFd, TCSANOW, &SavedMode);
    if (ResetOwed) {
        [[maybe_unused]] const ssize_t ignored = write(ResetFd, AttributeReset, 4);
    }
}

void Note(char note) {
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t ignored = write(NotesPipe[1], &note, 1);
    errno = savedErrno;
}

bool IgnoredAtStart(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void Install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    // Giving the terminal back from the background must not stop the program halfway.
    sigaddset(&action.sa_mask, SIGTTOU);
    sigaction(signal, &action, nullptr);
}

void OnEndingSignal(int signal) {
    GiveTerminalBack();
    // SA_RESETHAND has put the default action back; the signal is delivered again as the
    // handler returns (a crash re-runs its faulting instruction), and ends the program as usual.
    raise(signal);
}

void OnStop(int) {
    const int savedErrno = errno;
    GiveTerminalBack();
    // Stop for real with the default action; SA_NODEFER lets the signal through at once.
    Install(SIGTSTP, SIG_DFL, 0);
    raise(SIGTSTP);
    Install(SIGTSTP, OnStop, SA_NODEFER | SA_RESTART);
    errno = savedErrno;
}

void OnContinue(int) {
    Note(ContinuedNote);
}

void OnResize(int) {
    Note(ResizedNote);
}

// Above the standard descriptors: one that was closed at start must stay closed, not become
// the pipe, or reading standard input would read the notes.
int MoveAboveStandardDescriptors(int fd) {
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int savedErrno = errno;
    close(fd);
    if (moved < 0) RaiseSystemError(savedErrno);
    return moved;
}

void OpenNotesPipe() {
    int fds[2];
    if (pipe(fds) != 0) RaiseSystemError(errno);
    for (int i = 0; i < 2; ++i) {
        const int fd = MoveAboveStandardDescriptors(fds[i]);
        if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) RaiseSystemError(errno);
        NotesPipe[i] = fd;
    }
}

}  // namespace

void InstallSignalHandlers() {
    if (NotesPipe[0] >= 0) return;
    OpenNotesPipe();
    for (const int signal : EndingSignals) {
        if (!IgnoredAtStart(signal)) Install(signal, OnEndingSignal, SA_RESETHAND);
    }
    if (!IgnoredAtStart(SIGTSTP)) Install(SIGTSTP, OnStop, SA_NODEFER | SA_RESTART);
    Install(SIGCONT, OnContinue, SA_RESTART);
    Install(SIGWINCH, OnResize, SA_RESTART);
}

void SetModeToRestore(int fd, const termios& mode) {
    ModeSaved = 0;
    ModeFd = fd;
    SavedMode = mode;
    ModeSaved = 1;
}

void ForgetModeToRestore() {
    ModeSaved = 0;
}

void OweAttributeReset(int fd) {
    if (ResetOwed) return;
    ResetFd = fd;
    ResetOwed = 1;
}

void PayAttributeReset() {
    if (!ResetOwed) return;
    ResetOwed = 0;
    [[maybe_unused]] const ssize_t ignored = write(ResetFd, AttributeReset, 4);
}

int SignalNotifier() {
    return NotesPipe[0];
}

SignalNotes TakeSignalNotes() {
    SignalNotes notes;
    if (NotesPipe[0] < 0) return notes;
    char taken[64];
    ssize_t got = 0;
    while ((got = read(NotesPipe[0], taken, sizeof taken)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            notes.continued = notes.continued || taken[i] == ContinuedNote;
            notes.resized = notes.resized || taken[i] == ResizedNote;
        }
    }
    return notes;
}
