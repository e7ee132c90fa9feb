// Signals for the whole program. The ending ones (INT, TERM, HUP, QUIT, and the crashes ABRT,
// SEGV, BUS) give the terminal back, its input mode and its colours, then end the program as
// they would have; a stop does the same before stopping. Continue and resize become notes on
// a pipe that the wait for keys watches. Signals ignored at start stay ignored.
#pragma once

#include <termios.h>

// Installs the handlers; a failure to make the notes pipe raises an InOutError.
void InstallSignalHandlers();

// The mode that ending signals and stops put back on `fd`; ForgetModeToRestore ends that.
void SetModeToRestore(int fd, const termios& mode);
void ForgetModeToRestore();

// Once a colour has gone to a terminal, exits and stops owe it an attribute reset.
void OweAttributeReset(int fd);
// Writes the reset now if it is owed (the program's own ways out); never fails.
void PayAttributeReset();

// The notes pipe's reading end: readable when a note is waiting; -1 before installation.
int SignalNotifier();

struct SignalNotes {
    bool continued = false;
    bool resized = false;
};
// The notes since the last call; drains the pipe, so a burst of resizes is one note.
SignalNotes TakeSignalNotes();
