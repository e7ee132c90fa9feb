// The report that ends the program after a failed file or console operation: what failed,
// and where, as code addresses into the executable.
#pragma once

#include <string>

#include "io_error.h"

inline constexpr int FailureExitStatus = 217;

// The message for the failure's number, or the "Unknown Run-Time error" line.
std::string InOutMessage(const InOutError& error);

// The report's complete text, as written to standard error.
std::string FormatFailureReport(const InOutError& error);

// Writes the report to standard error; whatever happens to it, the program ends after.
void WriteFailureReport(const InOutError& error);
