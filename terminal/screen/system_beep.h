// The alert that marks either end of the history: the system's alert sound on Windows, the
// terminal bell elsewhere. It returns at once, changes nothing on screen and never fails.
#pragma once

void SystemBeep();
