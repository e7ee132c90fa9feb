// Signals for the whole program. Every signal whose default action ends the process (the
// interrupts and terminations, the crashes, the timers and limits, the user signals) gives
// the terminal back, its input mode and its colours, then ends the program as it would have;
// a stop does the same before stopping. The handlers run on a stack of their own, so a stack
// overflow still gives the terminal back. Continue and resize become events on a pipe that the
// wait for keys watches. Signals ignored at start stay ignored.
#pragma once

#include <termios.h>

// Installs the handlers; a failure to make the events pipe raises an InOutError.
void InstallSignalHandlers();

// The mode that ending signals and stops put back on `fd`: register it before changing the
// mode, and forget it only once the mode is back (restoring twice does no harm).
void SetModeToRestore(int fd, const termios& mode);
void ForgetModeToRestore();

// Call before a colour goes to a terminal: from then on, exits and stops owe it an attribute
// reset.
void OweAttributeReset(int fd);
// Writes the reset now if it is owed (the program's own ways out); never fails.
void PayAttributeReset();

// The events pipe's reading end: readable when an event is waiting; -1 before installation.
int SignalEventDescriptor();

struct SignalEvents {
    bool continued = false;
    bool resized = false;
};
// The events since the last call; drains the pipe, so a burst of resizes is one event.
SignalEvents TakeSignalEvents();
