#!/usr/bin/env python3
"""Runs a command with a pseudo-terminal as its terminal and exits with its status.

Wine gives a program a real console only when it runs in a terminal. Unlike script(1), this
sends nothing to the terminal when our own standard input ends, so the console sees no keys
but the ones a test writes itself. Output goes to our standard output.
"""
import os
import pty
import sys


def main():
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp(sys.argv[1], sys.argv[1:])
    while True:
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        sys.stdout.buffer.write(data)
        sys.stdout.buffer.flush()
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status))


if __name__ == "__main__":
    main()
