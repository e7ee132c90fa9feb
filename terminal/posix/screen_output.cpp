/*
 * Writes screens and plain text to standard output, repeating short writes until the bytes are all
 * taken or an error stops them. PrepareScreenOutput has to run first: it records whether the
 * output is a terminal, and until then screens go out without the foreground wait and no size is
 * reported.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "io_error.h"
#include "screen_output.h"
#include "signals.h"
#include "terminal_mode.h"

namespace {

bool OutputIsTerminal = false;

// Writes all of `bytes`; 0, or the error number that stopped it.
int WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A regular file on a full disk may take nothing without saying why.
        if (written == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

void PrepareScreenOutput() {
    // With SIGPIPE ignored, a vanished reader shows up as EPIPE from write, which WriteText turns
    // into false.
    std::signal(SIGPIPE, SIG_IGN);
    InstallSignalHandlers();
    OutputIsTerminal = isatty(STDOUT_FILENO) == 1;
}

void WriteScreen(std::string_view bytes) {
    if (OutputIsTerminal) {
        WaitForForeground(STDOUT_FILENO);
        // Owed before the first byte goes out, so a signal that ends the program mid-write still
        // resets the attributes.
        OweAttributeReset(STDOUT_FILENO);
    }
    if (const int error = WriteAll(bytes)) RaiseSystemError(error);
}

bool WriteText(std::string_view text) {
    const int error = WriteAll(text);
    if (error == EPIPE) return false;
    if (error != 0) RaiseSystemError(error);
    return true;
}

void EndScreenOutput() {
    PayAttributeReset();
}

std::optional<ScreenSize> OutputScreenSize() {
    if (!OutputIsTerminal) return std::nullopt;
    winsize size{};
    // The call can succeed with zero columns or rows, which means the size is unknown.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return std::nullopt;
    }
    return ScreenSize{size.ws_col, size.ws_row};
}
