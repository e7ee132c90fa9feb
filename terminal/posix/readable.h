// Waiting until standard input (or a signal's note) can be read. poll, which takes descriptors
// of any number; but macOS's poll does not support devices and reports a terminal as invalid
// (POLLNVAL), and there select serves, the descriptors here all being far below FD_SETSIZE.
#pragma once

#include <array>

inline constexpr int MaxWaited = 2;

struct Readable {
    int ready = 0;  // as poll returns it: -1 failed (errno says why), 0 the time ran out
    std::array<bool, MaxWaited> which{};
};

// Waits up to `milliseconds` (-1: no limit) for one of `fds` (-1 entries are left out).
Readable WaitReadable(std::array<int, MaxWaited> fds, int milliseconds);
