// The failure report written out, where the platform sends it (report_output.h): the last
// thing the program does after a failure, above both the report's form and the platform.
#pragma once

#include <string_view>

#include "io_error.h"

// Writes the report to standard error; whatever happens to it, the program ends after.
void WriteFailureReport(const InOutError& error);
// For an exception that is no I/O failure, caught at the top: located where it was caught.
void WriteUnexpectedFailureReport(std::string_view message);
