/*
 * Builds the text of the final report as strings; writing it out is left to the callers.
 * FormatFailureReport finds an InOutError's message through InOutMessage and hands it, with the
 * recorded frames, to FormatReport, which gives an exception of another kind the same layout.
 */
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

// Pads to at least eight hex digits, so 0x1A2B gives $00001A2B; a 64-bit offset may take sixteen,
// which still fits.
std::string CodeAddress(std::uintptr_t offset) {
    char text[24];
    std::snprintf(text, sizeof text, "$%08llX", static_cast<unsigned long long>(offset));
    return text;
}

}  // namespace

std::string InOutMessage(const InOutError& error) {
    // A code not marked known skips the table even when its number is listed there.
    if (error.known) {
        for (const ErrorMessage& entry : ErrorMessages) {
            if (entry.code == error.code) return entry.message;
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", error.code);
    return text;
}

std::string FormatReport(std::string_view kind, std::string_view message,
                         std::span<const std::uintptr_t> frames) {
    // The first frame serves as the failing address and is listed again below.
    const std::string where = frames.empty() ? "$00000000" : CodeAddress(frames[0]);
    std::string report = "An unhandled exception occurred at " + where + ":\n";
    report.append(kind).append(": ").append(message).append("\n");
    for (const std::uintptr_t frame : frames) report += "  " + CodeAddress(frame) + "\n";
    report += "\n";
    return report;
}

std::string FormatFailureReport(const InOutError& error) {
    // Only the first frameCount entries count as frames.
    return FormatReport("EInOutError", InOutMessage(error),
                        std::span(error.frames.data(), error.frameCount));
}
