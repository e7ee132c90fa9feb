#include <windows.h>

#include "io_error.h"
#include "line_input.h"

void ReadAndDiscardLine() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char byte = '\0';
    while (true) {
        DWORD got = 0;
        if (!ReadFile(input, &byte, 1, &got, nullptr)) {
            const DWORD error = GetLastError();
            // A pipe whose writer has gone is the end of the input, not a failure.
            if (error == ERROR_BROKEN_PIPE) return;
            RaiseSystemError(static_cast<int>(error));
        }
        if (got == 0 || byte == '\n') return;
    }
}
