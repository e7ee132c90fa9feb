/*
 * Sends the colour and device-attributes questions, then passes whatever comes back through the
 * caller's TerminalAnswers until it is complete, time runs out or the terminal hangs up. Bytes
 * still held at the end stay in that object, so the caller has to keep feeding it later input.
 */
#include "background_probe.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "io_error.h"
#include "readable.h"

namespace {

using Clock = std::chrono::steady_clock;

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so EIO stands in for it.
        if (written <= 0) RaiseSystemError(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::string ProbeBackground(int in, int out, TerminalAnswers& answers,
                            std::chrono::milliseconds bound) {
    WriteAll(out, std::string(BackgroundQuestion) + std::string(DeviceAttributesQuestion));
    // Fixed once, so interrupted waits and partial reads share one bound instead of restarting it.
    const auto deadline = Clock::now() + bound;
    while (!answers.Complete()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        const int ready = WaitReadable({in, -1}, static_cast<int>(left.count())).ready;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) RaiseSystemError(errno);
        if (ready == 0) break;
        std::uint8_t buffer[256];
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A terminal that hung up has nothing more to say; the wait for keys will see it.
        if (got == 0 || (got < 0 && errno == EIO)) break;
        if (got < 0) RaiseSystemError(errno);
        // The whole read is fed even if an early byte completes the answers; keys behind it would
        // otherwise be lost.
        for (ssize_t i = 0; i < got; ++i) answers.Feed(buffer[i]);
    }
    return answers.TakeKeys();
}

bool TerminalTakesQuestions(const char* term) {
    if (term == nullptr) return false;
    const std::string_view name(term);
    return !name.empty() && name != "dumb" && name != "linux" && name.substr(0, 4) != "con8";
}
