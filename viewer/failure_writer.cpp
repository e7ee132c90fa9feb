#include "failure_writer.h"

#include <cstdint>
#include <span>

#include "failure_report.h"
#include "report_output.h"
#include "stack_capture.h"

void WriteFailureReport(const InOutError& error) {
    WriteReport(FormatFailureReport(error));
}

// Never inlined, so the first call site captured is the catch that called it.
[[gnu::noinline]] void WriteUnexpectedFailureReport(std::string_view message) {
    std::uintptr_t frames[InOutError::MaxFrames];
    const std::size_t count = CaptureCallSites(frames, InOutError::MaxFrames);
    WriteReport(FormatReport("Exception", message, std::span(frames, count)));
}
