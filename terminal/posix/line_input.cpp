#include <unistd.h>

#include <cerrno>

#include "io_error.h"
#include "line_input.h"

void ReadAndDiscardLine() {
    // One byte at a time, so nothing past the line is taken from a shared input.
    char byte = '\0';
    while (true) {
        const ssize_t got = read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) RaiseSystemError(errno);
        if (got == 0 || byte == '\n') return;
    }
}
