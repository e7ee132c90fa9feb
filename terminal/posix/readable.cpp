/*
 * Waits with poll and, when a descriptor comes back as POLLNVAL, starts over with select on the
 * same set. Both paths fill the same kind of result, and its flags stay false unless ready is
 * positive.
 */
#include "readable.h"

#include <poll.h>
#include <sys/select.h>

#include <algorithm>
#include <cerrno>

namespace {

Readable SelectReadable(const std::array<int, MaxWaited>& fds, int milliseconds) {
    Readable result;
    fd_set set;
    FD_ZERO(&set);
    int highest = -1;
    for (const int fd : fds) {
        if (fd < 0) continue;
        // FD_SET at or past FD_SETSIZE would write outside the set.
        if (fd >= FD_SETSIZE) {
            errno = EBADF;
            result.ready = -1;
            return result;
        }
        FD_SET(fd, &set);
        highest = std::max(highest, fd);
    }
    timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    result.ready = select(highest + 1, &set, nullptr, nullptr, milliseconds < 0 ? nullptr : &limit);
    for (int i = 0; i < MaxWaited && result.ready > 0; ++i) {
        result.which[i] = fds[i] >= 0 && FD_ISSET(fds[i], &set);
    }
    return result;
}

}  // namespace

Readable WaitReadable(std::array<int, MaxWaited> fds, int milliseconds) {
    std::array<pollfd, MaxWaited> polled{};
    for (int i = 0; i < MaxWaited; ++i) polled[i] = {fds[i], POLLIN, 0};
    Readable result;
    result.ready = poll(polled.data(), MaxWaited, milliseconds);
    for (int i = 0; i < MaxWaited && result.ready > 0; ++i) {
        // POLLNVAL makes poll return at once, so select can have the full timeout.
        if (polled[i].revents & POLLNVAL) return SelectReadable(fds, milliseconds);
        // A hang-up or error counts as readable too: the read that follows reports it.
        result.which[i] = polled[i].revents != 0;
    }
    return result;
}
