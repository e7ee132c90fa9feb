#include <cstdio>

#include "failure_report.h"
#include "report_output.h"

// A page's standard error is the browser's console, where a developer looks for it.
void WriteReport(std::string_view report) {
    std::fwrite(report.data(), 1, report.size(), stderr);
}

// The page stays open; there is nothing to wait for.
void KeepReportVisible() {}

// The module is built into the page; the page shows its version.
std::string ProgramBuildId() {
    return {};
}
