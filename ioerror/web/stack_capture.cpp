#include "stack_capture.h"

// A page's failures are shown by their message alone: code addresses in WebAssembly mean
// nothing to anyone reading the page, so none are taken.

void NoteProgramEntry() {}

std::size_t CaptureCallSites(std::uintptr_t* /*offsets*/, std::size_t /*capacity*/) {
    return 0;
}
