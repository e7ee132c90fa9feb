#include "signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <vector>

#include "io_error.h"
#include "screen_control.h"

namespace {

// Shared with the handlers. A flag is raised only after what it guards is whole, and lowered
// before that changes; the fences keep the compiler from moving the plain stores across it.
volatile sig_atomic_t ModeSaved = 0;
int ModeFd = -1;
termios SavedMode{};
volatile sig_atomic_t ResetOwed = 0;
int ResetFd = -1;
int EventsPipe[2] = {-1, -1};

constexpr char ContinuedEvent = 'c';
constexpr char ResizedEvent = 'w';

// Every signal whose default action ends the process, save SIGPIPE, which the program ignores
// so that a reader going away shows up as a failed write.
constexpr int EndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1,
    SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};

// Enough for the handlers, which call a handful of system calls, with room to spare.
constexpr std::size_t HandlerStackBytes = 64 * 1024;
alignas(16) char HandlerStack[HandlerStackBytes];

void Fence() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Async-signal-safe: tcgetpgrp, tcsetattr and write are on the list. A job ended while in the
// background leaves the terminal to whoever has it now.
void GiveTerminalBack() {
    const bool modeSaved = ModeSaved != 0;
    const bool resetOwed = ResetOwed != 0;
    Fence();
    const int terminal = modeSaved ? ModeFd : (resetOwed ? ResetFd : -1);
    const pid_t owner = terminal >= 0 ? tcgetpgrp(terminal) : -1;
    if (owner >= 0 && owner != getpgrp()) return;
    if (modeSaved) tcsetattr(ModeFd, TCSANOW, &SavedMode);
    if (resetOwed) {
        [[maybe_unused]] const ssize_t ignored =
            write(ResetFd, AttributeReset.data(), AttributeReset.size());
    }
}

void Send(char event) {
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t ignored = write(EventsPipe[1], &event, 1);
    errno = savedErrno;
}

bool IgnoredAtStart(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void Install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags | SA_ONSTACK;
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
    Send(ContinuedEvent);
}

void OnResize(int) {
    Send(ResizedEvent);
}

// Above the standard descriptors: one that was closed at start must stay closed, not become
// the pipe, or reading standard input would read the events. -1 with errno on failure.
int NonBlockingAboveStandardDescriptors(int fd) {
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (moved < 0) return -1;
    if (fcntl(moved, F_SETFL, fcntl(moved, F_GETFL) | O_NONBLOCK) == 0) return moved;
    const int savedErrno = errno;
    close(moved);
    errno = savedErrno;
    return -1;
}

// Either both ends are open and kept, or none is left open.
void OpenEventsPipe() {
    int fds[2];
    if (pipe(fds) != 0) RaiseSystemError(errno);
    int moved[2] = {-1, -1};
    int error = 0;
    for (int i = 0; i < 2 && error == 0; ++i) {
        moved[i] = NonBlockingAboveStandardDescriptors(fds[i]);
        if (moved[i] < 0) error = errno;
    }
    close(fds[0]);
    close(fds[1]);
    if (error != 0) {
        if (moved[0] >= 0) close(moved[0]);
        RaiseSystemError(error);
    }
    EventsPipe[0] = moved[0];
    EventsPipe[1] = moved[1];
}

// The handlers run here, so that one still runs when the main stack has overflowed.
void UseHandlerStack() {
    stack_t stack{};
    stack.ss_sp = HandlerStack;
    stack.ss_size = HandlerStackBytes;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);
}

// SIGRTMIN is a function call on glibc, so the real-time signals are listed as the program
// starts.
std::vector<int> AllEndingSignals() {
    std::vector<int> signals(std::begin(EndingSignals), std::end(EndingSignals));
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
#endif
    return signals;
}

}  // namespace

void InstallSignalHandlers() {
    if (EventsPipe[0] >= 0) return;
    OpenEventsPipe();
    UseHandlerStack();
    for (const int signal : AllEndingSignals()) {
        if (!IgnoredAtStart(signal)) Install(signal, OnEndingSignal, SA_RESETHAND);
    }
    if (!IgnoredAtStart(SIGTSTP)) Install(SIGTSTP, OnStop, SA_NODEFER | SA_RESTART);
    Install(SIGCONT, OnContinue, SA_RESTART);
    Install(SIGWINCH, OnResize, SA_RESTART);
}

void SetModeToRestore(int fd, const termios& mode) {
    ModeSaved = 0;
    Fence();
    ModeFd = fd;
    SavedMode = mode;
    Fence();
    ModeSaved = 1;
}

void ForgetModeToRestore() {
    ModeSaved = 0;
    Fence();
}

void OweAttributeReset(int fd) {
    if (ResetOwed) return;
    ResetFd = fd;
    Fence();
    ResetOwed = 1;
    Fence();
}

void PayAttributeReset() {
    if (!ResetOwed) return;
    [[maybe_unused]] const ssize_t ignored =
        write(ResetFd, AttributeReset.data(), AttributeReset.size());
    Fence();
    ResetOwed = 0;
}

int SignalEventDescriptor() {
    return EventsPipe[0];
}

SignalEvents TakeSignalEvents() {
    SignalEvents events;
    if (EventsPipe[0] < 0) return events;
    char taken[64];
    ssize_t got = 0;
    while ((got = read(EventsPipe[0], taken, sizeof taken)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            events.continued = events.continued || taken[i] == ContinuedEvent;
            events.resized = events.resized || taken[i] == ResizedEvent;
        }
    }
    return events;
}
