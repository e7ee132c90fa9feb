#include <unistd.h>

#include <cerrno>

#include "failure_report.h"
#include "report_output.h"

void WriteReport(std::string_view report) {
    while (!report.empty()) {
        const ssize_t written = write(STDERR_FILENO, report.data(), report.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        report.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A terminal stays open after the program; there is nothing to wait for.
void KeepReportVisible() {}
