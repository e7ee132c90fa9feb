#include <windows.h>

#include "stack_capture.h"

namespace {

constexpr int Depth = 64;

// Frames below main (the C runtime's start-up), once main has noted its entry.
int OuterFrames = 0;

}  // namespace

[[gnu::noinline]] void NoteProgramEntry() {
    void* returns[Depth];
    // Ours and main's frames come first; the rest lie outside main.
    OuterFrames = CaptureStackBackTrace(0, Depth, returns, nullptr) - 2;
}

[[gnu::noinline]] std::size_t CaptureCallSites(std::uintptr_t* offsets, std::size_t capacity) {
    // Our own frame and the raising function's come first.
    constexpr int Skipped = 2;
    void* returns[Depth];
    const int depth = CaptureStackBackTrace(0, Depth, returns, nullptr) - OuterFrames;
    const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
    HMODULE module = nullptr;
    std::size_t count = 0;
    int skipped = 0;
    for (int i = 0; i < depth && count < capacity; ++i) {
        // A null return address is the end of a walk, never a place in the program.
        if (returns[i] == nullptr) continue;
        const DWORD flags =
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
        if (!GetModuleHandleExW(flags, static_cast<LPCWSTR>(returns[i]), &module)) continue;
        if (reinterpret_cast<std::uintptr_t>(module) != base) continue;
        if (skipped++ < Skipped) continue;
        // A return address points past its call; one byte back lies inside the call itself.
        offsets[count++] = reinterpret_cast<std::uintptr_t>(returns[i]) - 1 - base;
    }
    return count;
}
