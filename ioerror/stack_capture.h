// Walks the call stack and turns return addresses into offsets into the executable,
// so a report can be resolved against the binary (addr2line -e turnview OFFSET).
#pragma once

#include <cstddef>
#include <cstdint>

// Called first thing in main: the frames outside it (the C runtime's start-up code) are then
// left out of every capture, so a report ends at main.
void NoteProgramEntry();

// Fills `offsets` with the call sites of the caller of the function that calls this and of
// its callers, innermost first; frames outside the executable (the C library) are left out.
std::size_t CaptureCallSites(std::uintptr_t* offsets, std::size_t capacity);
