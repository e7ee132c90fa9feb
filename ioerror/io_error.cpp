#include "io_error.h"

#include "stack_capture.h"
#include "system_error_map.h"

// Each raise captures the stack itself (and is never inlined), so the first captured call
// site is always the place that raised the failure.

[[noreturn, gnu::noinline]] void RaiseInOutError(int code, bool known) {
    InOutError error;
    error.code = code;
    error.known = known;
    error.frameCount = CaptureCallSites(error.frames.data(), error.frames.size());
    throw error;
}

[[noreturn, gnu::noinline]] void RaiseSystemError(int systemError) {
    const int code = InOutCodeForSystemError(systemError);
    InOutError error;
    error.code = code != 0 ? code : systemError;
    error.known = code != 0;
    error.frameCount = CaptureCallSites(error.frames.data(), error.frames.size());
    throw error;
}
