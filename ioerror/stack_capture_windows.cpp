#include <windows.h>

#include "stack_capture.h"

__attribute__((noinline)) std::size_t CaptureCallSites(std::uintptr_t* offsets,
                                                       std::size_t capacity) {
    constexpr int Depth = 64;
    // Our own frame and the raising function's come first.
    constexpr int Skipped = 2;
    void* returns[Depth];
    const USHORT depth = CaptureStackBackTrace(0, Depth, returns, nullptr);
    const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
    HMODULE module = nullptr;
    std::size_t count = 0;
    int skipped = 0;
    for (USHORT i = 0; i < depth && count < capacity; ++i) {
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
