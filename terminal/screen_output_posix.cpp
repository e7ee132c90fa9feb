#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "io_error.h"
#include "screen_output.h"

void PrepareScreenOutput() {
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteScreen(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) RaiseSystemError(errno);
        // A regular file on a full disk may take nothing without saying why.
        if (written == 0) RaiseInOutError(DiskFull);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}
