// The page's side of the WebAssembly module: the functions its script calls, and the three
// it provides in return (page_library.js). One session lives as long as the page.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "demo_history.h"
#include "failure_report.h"
#include "page_session.h"

extern "C" {
// Provided by the page's script.
void turnview_page_write(const char* bytes, std::size_t size);
void turnview_page_bell();
void turnview_page_wake_after(int milliseconds);
}

namespace {

// Where the page's copy of a file lies, in the module's memory-backed file system, for the
// loader to open and read like any other file.
constexpr const char* PageCopyPath = "/TURN.BIN";

std::optional<PageSession> Session;

PageSession& TheSession() {
    if (!Session) {
        Session.emplace(PagePorts{
            [](std::string_view bytes) { turnview_page_write(bytes.data(), bytes.size()); },
            turnview_page_bell,
            [](std::chrono::milliseconds wait) {
                turnview_page_wake_after(static_cast<int>(wait.count()));
            }});
    }
    return *Session;
}

bool StorePageCopy(const std::uint8_t* bytes, std::size_t size) {
    std::FILE* file = std::fopen(PageCopyPath, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

void OpenCopy(const std::uint8_t* bytes, std::size_t size, std::string_view name) {
    if (!StorePageCopy(bytes, size)) {
        InOutError error;
        error.code = DiskFull;
        return TheSession().ShowFailure(name, error);
    }
    TheSession().Open(PageCopyPath, name);
}

void Guarded(const std::function<void()>& action) {
    RunPageEvent(TheSession(), action);
}

}  // namespace

extern "C" {

// The most of a file the loader reads; the page reads no more of a larger one.
EMSCRIPTEN_KEEPALIVE std::size_t turnview_page_record_bytes() {
    return TurnRecordFileBytes;
}

EMSCRIPTEN_KEEPALIVE void turnview_page_start() {
    Guarded([] { TheSession().ShowWelcome(); });
}

// `name` is the user's name for the file, in UTF-8.
EMSCRIPTEN_KEEPALIVE void turnview_page_open(const std::uint8_t* bytes, std::size_t size,
                                             const char* name) {
    Guarded([&] { OpenCopy(bytes, size, name); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_open_demo() {
    Guarded([] {
        const std::vector<std::uint8_t> demo = MakeDemoHistory();
        OpenCopy(demo.data(), demo.size(), "TURN.BIN");
    });
}

// The browser could not read the file at all: the way a folder, or a file since removed,
// ends. Reported as the loader reports a path it may not read.
EMSCRIPTEN_KEEPALIVE void turnview_page_unreadable(const char* name) {
    Guarded([&] {
        InOutError error;
        error.code = AccessDenied;
        TheSession().ShowFailure(name, error);
    });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_feed(const char* bytes, std::size_t size) {
    Guarded([&] { TheSession().Feed(std::string_view(bytes, size)); });
}

EMSCRIPTEN_KEEPALIVE void turnview_page_expire() {
    Guarded([] { TheSession().Expire(); });
}
}
