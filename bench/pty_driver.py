#!/usr/bin/env python3
"""Drives turnview in a pseudo-terminal, as a user's terminal would, and measures it.

  pty_driver.py idle TURNVIEW HISTORY SECONDS
      CPU time and wake-ups of a viewer waiting for a key.
  pty_driver.py latency TURNVIEW HISTORY KEYS
      Time from writing a key to having read the complete new screen, per key.
Prints one JSON object.
"""
import json
import os
import pty
import select
import signal
import statistics
import sys
import time

SCREEN_END = b"\x1b[97m"  # the last bytes of every turn screen


def spawn(turnview, history):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["LC_ALL"] = "C.UTF-8"
        os.execv(turnview, [turnview, history])
    return pid, fd


def read_until_screen_end(fd, pending=b""):
    data = pending
    while True:
        end = data.find(b"\x1b[32m")
        if end >= 0 and data.find(SCREEN_END, end) >= 0:
            return data[data.find(SCREEN_END, end) + len(SCREEN_END):]
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            raise TimeoutError("no screen within 5 s")
        data += os.read(fd, 65536)


def cpu_and_wakeups(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    switches = 0
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if "ctxt_switches:" in line:
                switches += int(line.split()[-1])
    return ticks / os.sysconf("SC_CLK_TCK"), switches


def finish(pid, fd):
    os.write(fd, b"\x1b")
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    return os.waitstatus_to_exitcode(status)


def idle(turnview, history, seconds):
    pid, fd = spawn(turnview, history)
    read_until_screen_end(fd)
    time.sleep(0.2)
    cpu_before, switches_before = cpu_and_wakeups(pid)
    time.sleep(seconds)
    cpu_after, switches_after = cpu_and_wakeups(pid)
    status = finish(pid, fd)
    return {"seconds": seconds, "cpu_seconds": round(cpu_after - cpu_before, 4),
            "wakeups": switches_after - switches_before, "exit": status}


def latency(turnview, history, keys):
    pid, fd = spawn(turnview, history)
    rest = read_until_screen_end(fd)
    samples = []
    for i in range(keys):
        key = b" " if i % 2 == 0 else b"\x7f"
        start = time.perf_counter()
        os.write(fd, key)
        rest = read_until_screen_end(fd, rest)
        samples.append(time.perf_counter() - start)
    status = finish(pid, fd)
    samples.sort()
    return {"keys": keys, "median_ms": round(statistics.median(samples) * 1000, 3),
            "p90_ms": round(samples[int(len(samples) * 0.9)] * 1000, 3),
            "max_ms": round(samples[-1] * 1000, 3), "exit": status}


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    mode, turnview, history, amount = sys.argv[1:5]
    if mode == "idle":
        result = idle(turnview, history, float(amount))
    else:
        result = latency(turnview, history, int(amount))
    print(json.dumps(result))


if __name__ == "__main__":
    main()
