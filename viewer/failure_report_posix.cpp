#include <unistd.h>

#include <cerrno>

#include "failure_report.h"

void WriteFailureReport(const InOutError& error) {
    const std::string report = FormatFailureReport(error);
    std::string_view rest = report;
    while (!rest.empty()) {
        const ssize_t written = write(STDERR_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}
