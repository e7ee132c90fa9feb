// The report that ends the program after a failed file or console operation: what failed,
// and where, as code addresses into the executable. Any other exception that reaches the top
// (a fault in the program itself) ends the same way, with its own class and message.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "io_error.h"

inline constexpr int FailureExitStatus = 217;

// The message for the failure's number, or the "Unknown Run-Time error" line.
std::string InOutMessage(const InOutError& error);

// The report's complete text, as written to standard error: where, what, one line a frame,
// an empty line. The build the addresses belong to is what `turnview --version` names.
std::string FormatFailureReport(const InOutError& error);
// The same form for an exception of another kind: "<kind>: <message>" and the frames.
std::string FormatReport(std::string_view kind, std::string_view message,
                         std::span<const std::uintptr_t> frames);
