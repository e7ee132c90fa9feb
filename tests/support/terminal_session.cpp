/*
 * Runs a program on the slave side of a pseudo-terminal while the test plays the terminal on the
 * master side. Output moves only when Pump runs: it reads a piece, adds it to the raw log, feeds
 * the emulator and queues answers to the questions found in the log. No thread works behind this,
 * so the screen stands still until the test waits or settles.
 */
#include "terminal_session.h"

#include "child_exec.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
// openpty and login_tty: each system keeps them in a header of its own.
#if __has_include(<pty.h>)
#include <pty.h>
#include <utmp.h>
#elif __has_include(<util.h>)
#include <util.h>
#else
#include <libutil.h>
#endif

#include <algorithm>
#include <cerrno>
#include <stdexcept>

TerminalSession::TerminalSession(const std::vector<std::string>& argv,
                                 const TerminalOptions& options)
    : screen_(options.rows, options.columns), answers_(options.answers) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    // Taken now: once forked, the program may change the mode before the parent looks.
    tcgetattr(slave_, &initial_);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(master_);
        // login_tty starts a new session with the slave as its controlling terminal and as
        // standard input, output and error, so the terminal's signals, SIGWINCH among them, reach
        // the program.
        login_tty(slave_);
        setenv("TERM", "xterm-256color", 1);
        ExecInCleanLocale(argv, options.env);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

TerminalSession::~TerminalSession() {
    // Once WaitForExit has reaped the child, its process id may belong to another process, so only
    // a child not yet reaped is killed.
    if (!exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
}

void TerminalSession::Send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(master_, bytes.data() + done, bytes.size() - done);
        if (put > 0) done += static_cast<std::size_t>(put);
        if (put < 0 && errno != EAGAIN && errno != EINTR) throw std::runtime_error("pty write");
    }
}

void TerminalSession::Resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    screen_.Resize(rows, columns);
    // The kernel sends SIGWINCH to the terminal's foreground process group.
    if (ioctl(master_, TIOCSWINSZ, &size) != 0) throw std::runtime_error("TIOCSWINSZ");
}

// Answers each question as the script says, in the order a terminal would.
void TerminalSession::Answer() {
    constexpr std::string_view Background = "\x1B]11;?";
    constexpr std::string_view Attributes = "\x1B[c";
    while (true) {
        // Searching the log from answeredUpTo_, not just the piece last read, finds a question
        // that was split between two reads.
        const std::size_t background = output_.find(Background, answeredUpTo_);
        const std::size_t attributes = output_.find(Attributes, answeredUpTo_);
        // npos is the largest size_t, so the minimum is the earlier question, or npos only when
        // neither is there.
        const std::size_t next = std::min(background, attributes);
        if (next == std::string::npos) return;
        const auto due = std::chrono::steady_clock::now() + answers_.delay;
        if (next == background) {
            // Counted even when the script gives no background colour and no answer is queued.
            ++questions_;
            if (!answers_.background.empty()) {
                delayed_.emplace_back(due, "\x1B]11;" + answers_.background + "\x1B\\");
            }
            answeredUpTo_ = next + Background.size();
        } else {
            if (answers_.deviceAttributes) delayed_.emplace_back(due, "\x1B[?64;1;2;6;22c");
            answeredUpTo_ = next + Attributes.size();
        }
    }
}

void TerminalSession::SendDueAnswers() {
    // The delay runs on while answers are held: with a delay of 150 ms and a release 400 ms after
    // the question, the answer goes out at once.
    released_ = released_ || !answers_.heldUntil || answers_.heldUntil(screen_);
    if (!released_) return;
    const auto now = std::chrono::steady_clock::now();
    // Each answer has the same delay, so the queue is in order of due time and looking at its
    // front is enough.
    while (!delayed_.empty() && delayed_.front().first <= now) {
        Send(delayed_.front().second);
        delayed_.erase(delayed_.begin());
    }
}

void TerminalSession::Pump(int milliseconds) {
    SendDueAnswers();
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, milliseconds) <= 0) return;
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;
    output_.append(buffer, static_cast<std::size_t>(got));
    screen_.Feed(std::string(buffer, static_cast<std::size_t>(got)));
    Answer();
    // An answer without delay leaves in the same Pump that read its question.
    SendDueAnswers();
}

bool TerminalSession::WaitUntil(const std::function<bool()>& done,
                                std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Pump(10);
    }
    return true;
}

void TerminalSession::Settle(std::chrono::milliseconds quiet) {
    // The end is fixed here; output that arrives meanwhile does not put it off.
    const auto deadline = std::chrono::steady_clock::now() + quiet;
    while (std::chrono::steady_clock::now() < deadline) Pump(10);
}

termios TerminalSession::Mode() const {
    termios mode{};
    // The parent keeps its own slave descriptor open, so the mode can still be read after the
    // program has ended.
    tcgetattr(slave_, &mode);
    return mode;
}

std::optional<int> TerminalSession::WaitForExit(std::chrono::milliseconds timeout,
                                                std::chrono::milliseconds settle) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exited_) {
        if (waitpid(pid_, &status_, WNOHANG) == pid_) {
            exited_ = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        // Reading must go on while waiting: a program with much left to write would block on a
        // full terminal and never exit.
        Pump(10);
    }
    Settle(settle);
    return status_;
}
