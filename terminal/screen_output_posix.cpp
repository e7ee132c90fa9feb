/*
 * Writes screens to standard output and arranges for the terminal to get its colours back.
 * PrepareScreenOutput must run first: until it does, output counts as no terminal, so WriteScreen
 * owes no reset and no size is given.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "io_error.h"
#include "screen_output.h"
#include "signals_posix.h"
#include "terminal_mode_posix.h"

namespace {

bool OutputIsTerminal = false;

}  // namespace

void PrepareScreenOutput() {
    // With SIGPIPE ignored, a write to a closed pipe fails with EPIPE instead of killing the
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    InstallSignalHandlers();
    OutputIsTerminal = isatty(STDOUT_FILENO) == 1;
}

void WriteScreen(std::string_view bytes) {
    if (OutputIsTerminal) {
        WaitForForeground(STDOUT_FILENO);
        // Owed before the first byte goes out, so that an ending signal in the middle of the write
        // still resets the colours.
        OweAttributeReset(STDOUT_FILENO);
    }
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) RaiseSystemError(errno);
        // A regular file on a full disk may take nothing without saying why.
        if (written == 0) RaiseInOutError(DiskFull);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void EndScreenOutput() {
    PayAttributeReset();
}

std::optional<ScreenSize> OutputScreenSize() {
    if (!OutputIsTerminal) return std::nullopt;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return std::nullopt;
    }
    return ScreenSize{size.ws_col, size.ws_row};
}
