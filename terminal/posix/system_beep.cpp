#include <unistd.h>

#include "system_beep.h"

void SystemBeep() {
    // Only a terminal rings; piped output stays exactly the screens. An output that cannot
    // take the bell must not end the program, so the result is not looked at.
    if (isatty(STDOUT_FILENO) != 1) return;
    const char bell = '\a';
    [[maybe_unused]] const ssize_t ignored = write(STDOUT_FILENO, &bell, 1);
}
