#include <dlfcn.h>
#include <unwind.h>

#include <cstring>

#include "stack_capture.h"

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace {

// Load address of the executable itself, found through a function that lives in it.
const void* ExecutableBase() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CaptureCallSites), &info) == 0) return nullptr;
    return info.dli_fbase;
}

// A position-independent executable is addressed by offset; a fixed-address one by the
// address itself, which is what addr2line expects for each.
std::uintptr_t Relocation(const void* base) {
#if defined(__linux__)
    const auto* header = static_cast<const ElfW(Ehdr)*>(base);
    if (header->e_type != ET_DYN) return 0;
#endif
    return reinterpret_cast<std::uintptr_t>(base);
}

constexpr int Depth = 64;

// Frames below main (the start-up code), once main has noted its entry.
int OuterFrames = 0;

struct Walk {
    void** returns;
    int count;
};

_Unwind_Reason_Code Collect(_Unwind_Context* context, void* data) {
    auto* walk = static_cast<Walk*>(data);
    if (walk->count == Depth) return _URC_END_OF_STACK;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the unwinder gives an integer; dladdr a pointer.
    walk->returns[walk->count++] = reinterpret_cast<void*>(_Unwind_GetIP(context));
    return _URC_NO_REASON;
}

// The return addresses from the caller outward. The unwinder itself rather than the C
// library's backtrace, which loads a shared libgcc on first use: taking the entry depth at
// every start must cost next to nothing. Always inlined, so it adds no frame of its own.
[[gnu::always_inline]] inline int Backtrace(void** returns) {
    Walk walk{returns, 0};
    _Unwind_Backtrace(Collect, &walk);
    return walk.count;
}

}  // namespace

[[gnu::noinline]] void NoteProgramEntry() {
    void* returns[Depth];
    // Ours and main's frames come first; the rest lie outside main.
    OuterFrames = Backtrace(returns) - 2;
}

[[gnu::noinline]] std::size_t CaptureCallSites(std::uintptr_t* offsets, std::size_t capacity) {
    // Our own frame and the raising function's come first.
    constexpr int Skipped = 2;
    void* returns[Depth];
    const int depth = Backtrace(returns) - OuterFrames;
    const void* base = ExecutableBase();
    if (base == nullptr) return 0;
    const std::uintptr_t relocation = Relocation(base);

    std::size_t count = 0;
    int skipped = 0;
    for (int i = 0; i < depth && count < capacity; ++i) {
        Dl_info info{};
        if (dladdr(returns[i], &info) == 0 || info.dli_fbase != base) continue;
        // Counted among our own frames only: a sanitizer may add frames of its own in front.
        if (skipped++ < Skipped) continue;
        // A return address points past its call; one byte back lies inside the call itself.
        offsets[count++] = reinterpret_cast<std::uintptr_t>(returns[i]) - 1 - relocation;
    }
    return count;
}
