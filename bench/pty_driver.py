#!/usr/bin/env python3
"""Drives turnview in a pseudo-terminal, as a user's terminal would, and measures it.

  pty_driver.py idle TURNVIEW HISTORY SECONDS
      CPU time and wake-ups of a viewer waiting for a key.
  pty_driver.py latency TURNVIEW HISTORY KEYS
      Time from writing a key to having read the complete new screen, per key.
  pty_driver.py startup TURNVIEW HISTORY RUNS
      Time from start to the first complete screen, in a pseudo-terminal that answers the
      background and device-attributes questions at once (as a dark terminal), and through
      a pipe; the medians and the difference.
  pty_driver.py wine-idle SECONDS COMMAND...
      CPU time of COMMAND's processes (named after its first argument) and of wineserver
      while the program waits for a key in a pseudo-terminal.
  pty_driver.py play TURNVIEW HISTORY SECONDS
      The viewer playing the campaign a step a second (--play=1): its CPU time, wake-ups and
      the screens it drew over SECONDS.
  pty_driver.py wine-play SECONDS COMMAND...
      The same for COMMAND (the Windows build under Wine, given --play=1): CPU time of the
      program and of wineserver, and the screens drawn.
Prints one JSON object.
"""
import errno
import json
import os
import pty
import select
import signal
import statistics
import subprocess
import sys
import time

SCREEN_END = b"\x1b[97m"  # the last bytes of every turn screen


def spawn(turnview, history, options=()):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["LC_ALL"] = "C.UTF-8"
        os.execv(turnview, [turnview, *options, history])
    return pid, fd


def drain(fd, seconds):
    """Reads what comes for `seconds`, as a terminal would, or until the program has closed
    the terminal; the number of screens in it."""
    end = time.monotonic() + seconds
    data = b""
    while (left := end - time.monotonic()) > 0:
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        try:
            data += os.read(fd, 65536)
        except OSError as error:
            # Linux's pseudo-terminal says EIO once its last user on the other side is gone.
            if error.errno != errno.EIO:
                raise
            break
    return data.count(b"\x1b[1;1H")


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


def cpu_and_wakeups(pid, kinds=("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
    """CPU seconds so far, and how often the process was switched out: to sleep (voluntary,
    a wake-up to come) and, unless left out, preempted."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    switches = 0
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.split()[0] in kinds:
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


QUESTIONS = {b"\x1b]11;?": b"\x1b]11;rgb:0000/0000/0000\x1b\\", b"\x1b[c": b"\x1b[?64;1;2c"}


def read_answering_until_screen_end(fd):
    """Reads the first screen, answering each question as a terminal would, at once."""
    data = b""
    answered = 0
    while True:
        for question, answer in QUESTIONS.items():
            at = data.find(question, answered)
            if at >= 0:
                os.write(fd, answer)
                answered = max(answered, at + len(question))
        end = data.find(b"\x1b[32m")
        if end >= 0 and data.find(SCREEN_END, end) >= 0:
            return
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            raise TimeoutError("no screen within 5 s")
        data += os.read(fd, 65536)


def startup(turnview, history, runs):
    """Both started the same way (posix_spawn), so only the terminal makes the difference."""
    environment = {"LC_ALL": "C.UTF-8", "TERM": "xterm-256color"}
    in_terminal = []
    in_pipe = []
    for _ in range(runs):
        start = time.perf_counter()
        master, slave = os.openpty()
        viewer = subprocess.Popen([turnview, history], stdin=slave, stdout=slave, stderr=slave,
                                  env=environment)
        os.close(slave)
        read_answering_until_screen_end(master)
        in_terminal.append(time.perf_counter() - start)
        os.write(master, b"\x1b")
        viewer.wait()
        os.close(master)

        start = time.perf_counter()
        viewer = subprocess.Popen([turnview, history], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, env=environment)
        read_until_screen_end(viewer.stdout.fileno())
        in_pipe.append(time.perf_counter() - start)
        viewer.stdin.write(b"\x1b")
        viewer.stdin.close()
        viewer.wait()
    terminal_ms = statistics.median(in_terminal) * 1000
    pipe_ms = statistics.median(in_pipe) * 1000
    return {"runs": runs, "terminal_median_ms": round(terminal_ms, 3),
            "pipe_median_ms": round(pipe_ms, 3), "added_ms": round(terminal_ms - pipe_ms, 3)}


def play(turnview, history, seconds):
    pid, fd = spawn(turnview, history, ["--play=1"])
    read_until_screen_end(fd)
    sleeps = ("voluntary_ctxt_switches:",)
    cpu_before, switches_before = cpu_and_wakeups(pid, sleeps)
    screens = drain(fd, seconds)
    cpu_after, switches_after = cpu_and_wakeups(pid, sleeps)
    status = finish(pid, fd)
    return {"seconds": seconds, "screens": screens, "cpu_seconds": round(cpu_after - cpu_before, 4),
            "wakeups": switches_after - switches_before, "exit": status}


def pids_of(name):
    """Every process whose program (its first argument) is named `name`, or begins so."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                program = cmdline.read().split(b"\0")[0].replace(b"\\", b"/")
                if program.rsplit(b"/", 1)[-1].startswith(name.encode()):
                    pids.append(int(entry))
        except (FileNotFoundError, ProcessLookupError):
            continue
    return pids


def cpu_of(name):
    """CPU seconds so far of those processes."""
    total = 0.0
    for pid in pids_of(name):
        try:
            total += cpu_and_wakeups(pid)[0]
        except (FileNotFoundError, ProcessLookupError):
            continue
    return total


def start_wine(command):
    """COMMAND in a pseudo-terminal under Wine, once its first screen is drawn."""
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["WINEDEBUG"] = "-all"
        os.execvp(command[0], command)
    read_until_screen_end(fd)
    return pid, fd, os.path.basename(command[1])


def end_wine(pid, fd, program):
    # An older build under Wine may not take Esc: end it either way.
    os.write(fd, b"\x1b")
    drain(fd, 1)
    for left in pids_of(program):
        os.kill(left, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(fd)


def wine_idle(seconds, command):
    pid, fd, program = start_wine(command)
    time.sleep(1)
    before = (cpu_of(program), cpu_of("wineserver"))
    time.sleep(seconds)
    after = (cpu_of(program), cpu_of("wineserver"))
    end_wine(pid, fd, program)
    return {"seconds": seconds, "program_cpu_seconds": round(after[0] - before[0], 3),
            "wineserver_cpu_seconds": round(after[1] - before[1], 3)}


def wine_play(seconds, command):
    pid, fd, program = start_wine(command)
    drain(fd, 1)
    before = (cpu_of(program), cpu_of("wineserver"))
    screens = drain(fd, seconds)
    after = (cpu_of(program), cpu_of("wineserver"))
    end_wine(pid, fd, program)
    return {"seconds": seconds, "screens": screens,
            "program_cpu_seconds": round(after[0] - before[0], 3),
            "wineserver_cpu_seconds": round(after[1] - before[1], 3)}


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    mode = sys.argv[1]
    if mode == "wine-idle":
        result = wine_idle(float(sys.argv[2]), sys.argv[3:])
    elif mode == "wine-play":
        result = wine_play(float(sys.argv[2]), sys.argv[3:])
    else:
        turnview, history, amount = sys.argv[2:5]
        if mode == "idle":
            result = idle(turnview, history, float(amount))
        elif mode == "play":
            result = play(turnview, history, float(amount))
        elif mode == "startup":
            result = startup(turnview, history, int(amount))
        else:
            result = latency(turnview, history, int(amount))
    print(json.dumps(result))


if __name__ == "__main__":
    main()
