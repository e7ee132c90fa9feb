#include "terminal_session.h"

#include "child_exec.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <stdexcept>

TerminalSession::TerminalSession(const std::vector<std::string>& argv, const Environment& env) {
    winsize size{};
    size.ws_row = VirtualScreen::Rows;
    size.ws_col = VirtualScreen::Columns;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    // Taken now: once forked, the program may change the mode before the parent looks.
    tcgetattr(slave_, &initial_);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(master_);
        login_tty(slave_);
        setenv("TERM", "xterm-256color", 1);
        ExecInCleanLocale(argv, env);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

TerminalSession::~TerminalSession() {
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

void TerminalSession::Pump(int milliseconds) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, milliseconds) <= 0) return;
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;
    output_.append(buffer, static_cast<std::size_t>(got));
    screen_.Feed(std::string(buffer, static_cast<std::size_t>(got)));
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
    const auto deadline = std::chrono::steady_clock::now() + quiet;
    while (std::chrono::steady_clock::now() < deadline) Pump(10);
}

termios TerminalSession::Mode() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
}

std::optional<int> TerminalSession::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exited_) {
        if (waitpid(pid_, &status_, WNOHANG) == pid_) {
            exited_ = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        Pump(10);
    }
    Settle(std::chrono::milliseconds(20));
    return status_;
}
