#include "failure_report.h"

#include <cstdio>

namespace {

struct ErrorMessage {
    int code;
    const char* message;
};

constexpr ErrorMessage ErrorMessages[] = {
    {FileNotFound, "File not found"},
    {InvalidFilename, "Invalid filename"},
    {TooManyOpenFiles, "Too many open files"},
    {AccessDenied, "Access denied"},
    {InvalidFileHandle, "Invalid file handle"},
    {InvalidDrive, "Invalid drive specified"},
    {ReadPastEndOfFile, "Read past end of file"},
    {DiskFull, "Disk Full"},
};

std::string CodeAddress(std::uintptr_t offset) {
    char text[24];
    std::snprintf(text, sizeof text, "$%08llX", static_cast<unsigned long long>(offset));
    return text;
}

}  // namespace

std::string InOutMessage(const InOutError& error) {
    if (error.known) {
        for (const ErrorMessage& entry : ErrorMessages) {
            if (entry.code == error.code) return entry.message;
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", error.code);
    return text;
}

std::string FormatFailureReport(const InOutError& error) {
    const std::string where = error.frameCount > 0 ? CodeAddress(error.frames[0]) : "$00000000";
    std::string report = "An unhandled exception occurred at " + where + ":\n";
    report += "EInOutError: " + InOutMessage(error) + "\n";
    for (std::size_t i = 0; i < error.frameCount; ++i) {
        report += "  " + CodeAddress(error.frames[i]) + "\n";
    }
    report += "\n";
    return report;
}
