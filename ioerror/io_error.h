// The one failure the program knows: a file or console operation that did not succeed.
// It carries the program's error number (or the system's own, for failures without one)
// and the call stack where it happened, and travels as an exception to the entry point.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Error numbers of the failure report's table.
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidFileHandle = 6;
inline constexpr int InvalidDrive = 15;
inline constexpr int ReadPastEndOfFile = 100;
inline constexpr int DiskFull = 101;

struct InOutError {
    static constexpr std::size_t MaxFrames = 32;

    int code = 0;
    // False when `code` is the operating system's own number, which is reported as
    // unknown even where it happens to equal one of the table's numbers.
    bool known = true;
    // Offsets into the executable of the failing call site and its callers, innermost first.
    std::array<std::uintptr_t, MaxFrames> frames{};
    std::size_t frameCount = 0;
};

// Throws an InOutError for `code`, recording where it was raised from.
[[noreturn]] void RaiseInOutError(int code, bool known = true);

// Raises the failure for a system error number, after mapping it to the table.
[[noreturn]] void RaiseSystemError(int systemError);
