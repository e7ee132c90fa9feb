/*
 * Formats an I/O failure's report and hands it to the standard error handle in one WriteFile call.
 */
#include <windows.h>

#include "failure_report.h"

void WriteFailureReport(const InOutError& error) {
    const std::string report = FormatFailureReport(error);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), report.data(), static_cast<DWORD>(report.size()),
              &written, nullptr);
}
